/*
 * Looks up a row by id in one of two string tables and has the table write its text onto the text
 * element of the same object.
 */
#include "localization/TranslateText.h"

#include "localization/GlobalStringDatabase.h"
#include "platform/object/SceneObject.h"
#include "platform/ui/Text.h"

namespace rv {

void TranslateText::Translate() {
    pf::Text* element = GetComponent<pf::Text>();
    const GlobalStringDatabase* strings = GlobalStringDatabase::main.get();
    if (!element || !strings) return;
    if (extraTable) {
        // The row is checked first, so an unknown id leaves the label as it was.
        if (strings->GetExtraByIndex(stringIndex)) strings->SetExtraTextOnUi(*element, stringIndex);
    } else if (strings->GetByIndex(stringIndex)) {
        strings->SetTextOnUi(*element, stringIndex);
    }
}

void TranslateText::DescribeFields(pf::FieldTable<TranslateText>& t) {
    t.Field("stringIndex", &TranslateText::stringIndex);
    t.Field("extraTable", &TranslateText::extraTable);
}

}  // namespace rv
