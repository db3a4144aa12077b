#pragma once
#include <memory>
#include <string>
#include <string_view>

namespace rv {

// A string member of a save record: either none (the serializer's null) or a text. Like the
// strings of the language the save format comes from, it has identity: copies of one
// RecordString are the same object, and the writer stores such a repeat as a reference to the
// first, while an equal text made separately is written again. Comparison is by value.
class RecordString {
public:
    RecordString() = default;  // none
    RecordString(std::string text) : text_(std::make_shared<const std::string>(std::move(text))) {}
    RecordString(const char* text) : RecordString(std::string(text)) {}

    bool isNone() const { return text_ == nullptr; }
    // True for none and for the empty text (both mean an empty slot).
    bool isEmpty() const { return !text_ || text_->empty(); }
    // The text; "" for none.
    const std::string& value() const;
    // True when both are the same object (both none counts as the same).
    bool SameObject(const RecordString& other) const { return text_ == other.text_; }
    const void* identity() const { return text_.get(); }

    bool operator==(const RecordString& other) const {
        if (!text_ || !other.text_) return !text_ && !other.text_;
        return *text_ == *other.text_;
    }
    bool operator==(std::string_view text) const { return text_ && *text_ == text; }
    bool operator==(const char* text) const { return *this == std::string_view(text); }

private:
    std::shared_ptr<const std::string> text_;
};

}  // namespace rv
