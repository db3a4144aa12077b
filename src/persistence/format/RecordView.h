#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "persistence/format/RecordString.h"

namespace rv {

// The four kinds of member a save record holds.
enum class MemberKind : std::uint8_t { Int32, Single, Int32Array, StringArray };

// One member of a record as the format code sees it: name, kind, and where its value lives.
struct MemberView {
    std::string_view name;
    MemberKind kind;
    void* data;          // std::int32_t*, float*, or the first element of the array
    std::size_t length;  // element count of an array; 1 for a number

    std::int32_t& int32() const { return *static_cast<std::int32_t*>(data); }
    float& single() const { return *static_cast<float*>(data); }
    std::int32_t* ints() const { return static_cast<std::int32_t*>(data); }
    RecordString* strings() const { return static_cast<RecordString*>(data); }
};

// A whole record: its class name in the file and its members in declaration (= file) order.
struct RecordView {
    std::string_view className;
    std::vector<MemberView> members;
};

namespace detail {

struct ViewBuilder {
    std::vector<MemberView>& out;

    void operator()(std::string_view n, std::int32_t& v) { out.push_back({n, MemberKind::Int32, &v, 1}); }
    void operator()(std::string_view n, float& v) { out.push_back({n, MemberKind::Single, &v, 1}); }
    template <std::size_t N>
    void operator()(std::string_view n, std::array<std::int32_t, N>& a) {
        out.push_back({n, MemberKind::Int32Array, a.data(), N});
    }
    template <std::size_t N>
    void operator()(std::string_view n, std::array<RecordString, N>& a) {
        out.push_back({n, MemberKind::StringArray, a.data(), N});
    }
};

}  // namespace detail

// The view of a record type R, which names itself (R::kClassName) and lists its members in
// order through R::VisitMembers(record, visitor).
template <class R>
RecordView ViewOf(R& record) {
    RecordView view{R::kClassName, {}};
    view.members.reserve(R::kMemberCount);
    R::VisitMembers(record, detail::ViewBuilder{view.members});
    return view;
}

// Writers only read through the view; this spares every record a second, const visitor.
template <class R>
RecordView ViewOf(const R& record) {
    return ViewOf(const_cast<R&>(record));
}

}  // namespace rv
