/*
 * Gives none a lasting empty string, so value() can return a reference.
 */
#include "persistence/format/RecordString.h"

namespace rv {

const std::string& RecordString::value() const {
    static const std::string none;
    return text_ ? *text_ : none;
}

}  // namespace rv
