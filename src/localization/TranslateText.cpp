#include "localization/TranslateText.h"

#include "localization/GlobalStringDatabase.h"
#include "platform/object/SceneObject.h"
#include "platform/ui/Text.h"

namespace rv {

void TranslateText::Translate() {
    pf::Text* element = GetComponent<pf::Text>();
    const GlobalStringDatabase* strings = GlobalStringDatabase::main.get();
    if (!element || !strings || !strings->GetByIndex(stringIndex)) return;
    strings->SetTextOnUi(*element, stringIndex);
}

void TranslateText::DescribeFields(pf::FieldTable<TranslateText>& t) {
    t.Field("stringIndex", &TranslateText::stringIndex);
}

}  // namespace rv
