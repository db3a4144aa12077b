/*
 * Connects field names in data files to members of C++ types. A type's DescribeFields fills a
 * FieldTable with one reader for each field; ReadFields builds that table once, walks the keys of
 * a data record and runs the matching reader, which calls the FieldCodec chosen by the member's
 * type. Codecs for lists call the element's codec, and records call ReadFields again, so nested
 * data takes the same path. Failures are recorded in the LoadContext while reading goes on with
 * the remaining fields, so one load can report several errors.
 */
#pragma once
#include <array>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/data/DataNode.h"
#include "platform/data/LoadContext.h"
#include "platform/math/Rotation.h"
#include "platform/math/Vec.h"
#include "platform/object/Ref.h"
#include "platform/object/SceneObject.h"

namespace pf {

// Authored fields: each component type (and each plain record nested in one) declares its fields
// once, by name and member, in a static DescribeFields(FieldTable<T>&). The scene loader fills
// them from data files:
//
//   static void DescribeFields(pf::FieldTable<Door>& t) {
//       t.Inherit<Interactive>();
//       t.Field("openAngle", &Door::openAngle);
//       t.Field("keyItem", &Door::keyItem);    // a Ref<Item>: the id of an object with an Item
//   }
//
// Value kinds: bool, whole and real numbers, strings, enums (by name, through an EnumEntries
// function found next to the enum), Vec2/3/4 and colours, Quat (Euler degrees), arrays
// (std::vector), Ref<SceneObject> and Ref<Component type> (object ids), shared assets
// (std::shared_ptr<T> of an Asset type, by path), and records with their own DescribeFields.
template <class E>
struct EnumEntry {
    const char* name;
    E value;
};

// The second parameter is a slot for enable_if_t, which lets a specialisation cover a whole family
// of types. The general template has no body, so describing a field of an unsupported type fails
// to compile.
template <class V, class = void>
struct FieldCodec;

template <class T>
class FieldTable {
public:
    using Reader = std::function<bool(T&, const DataNode&, LoadContext&)>;
    struct Entry {
        std::string name;
        Reader read;
    };

    // Owner is deduced apart from T, because the address of a member declared in a base class has
    // the base's type even when written through the derived class.
    template <class V, class Owner>
        requires std::is_base_of_v<Owner, T>
    void Field(const char* name, V Owner::*member) {
        // The reader captures only the member pointer, never an object, so one table serves every
        // instance of T.
        entries_.push_back({name, [member](T& owner, const DataNode& node, LoadContext& ctx) {
                                return FieldCodec<V>::Read(node, owner.*member, ctx);
                            }});
    }
    // Takes the fields a base class declares.
    template <class Base>
        requires std::is_base_of_v<Base, T>
    void Inherit() {
        // The base describes itself into a temporary table. Its readers expect a Base&, so each is
        // copied into a wrapper that casts the owner up; the copy is needed because the temporary
        // table is gone when this returns.
        FieldTable<Base> base;
        Base::DescribeFields(base);
        for (auto& e : base.entries()) {
            auto read = e.read;
            entries_.push_back({e.name, [read](T& owner, const DataNode& node, LoadContext& ctx) {
                                    return read(static_cast<Base&>(owner), node, ctx);
                                }});
        }
    }

    const std::vector<Entry>& entries() const { return entries_; }
    // The first entry with the name wins, so when Inherit is called first, a base field hides a
    // later one of the same name.
    const Entry* find(const std::string& name) const {
        for (const auto& e : entries_)
            if (e.name == name) return &e;
        return nullptr;
    }

private:
    std::vector<Entry> entries_;
};

// A type that merely inherits a DescribeFields written for its base does not qualify, since
// FieldTable<Base> and FieldTable<T> are unrelated types. It needs its own function that calls
// Inherit; otherwise its table stays empty.
template <class T>
concept DescribesFields = requires(FieldTable<T>& t) { T::DescribeFields(t); };

// Fills every field named in `node` (an object); unknown names are errors. `skip` lists keys
// that belong to the loader itself.
template <class T>
bool ReadFields(T& target, const DataNode& node, LoadContext& ctx,
                std::initializer_list<const char*> skip = {}) {
    // Built on the first call for each T and shared by later calls. With an empty table, each key
    // outside `skip` is reported as unknown.
    static const FieldTable<T> table = [] {
        FieldTable<T> t;
        if constexpr (DescribesFields<T>) T::DescribeFields(t);
        return t;
    }();
    // Fields read before or after a failure keep their new values, so `target` may be partly
    // filled when this returns false. Members the data does not name are left alone.
    bool ok = true;
    for (const std::string& key : node.keys()) {
        bool skipped = false;
        for (const char* s : skip) skipped = skipped || key == s;
        if (skipped) continue;
        // Set before the lookup, so the error for an unknown name carries that name too.
        ctx.SetField(key);
        const auto* entry = table.find(key);
        if (!entry) {
            ok = ctx.Fail("there is no such field");
            continue;
        }
        // The read stands to the left of && so that it still runs after an earlier field has
        // failed.
        ok = entry->read(target, node.get(key), ctx) && ok;
    }
    ctx.SetField("");
    return ok;
}

// ---- value codecs ----

template <>
struct FieldCodec<bool> {
    static bool Read(const DataNode& n, bool& out, LoadContext& ctx) {
        if (!n.isBool()) return ctx.Fail("expected true or false, found " + n.typeName());
        out = n.asBool();
        return true;
    }
};

template <class V>
struct FieldCodec<V, std::enable_if_t<std::is_integral_v<V> && !std::is_same_v<V, bool>>> {
    static bool Read(const DataNode& n, V& out, LoadContext& ctx) {
        if (!n.isInteger()) return ctx.Fail("expected a whole number, found " + n.typeName());
        const std::int64_t v = n.asInt();
        // Checked before the cast, which would wrap: for std::uint8_t, 256 would become 0 and -1
        // would become 255.
        if (!std::in_range<V>(v))
            return ctx.Fail("the whole number " + std::to_string(v) + " is out of range (" +
                            std::to_string(std::numeric_limits<V>::min()) + " to " +
                            std::to_string(std::numeric_limits<V>::max()) + ")");
        out = static_cast<V>(v);
        return true;
    }
};

template <class V>
struct FieldCodec<V, std::enable_if_t<std::is_floating_point_v<V>>> {
    static bool Read(const DataNode& n, V& out, LoadContext& ctx) {
        if (!n.isNumber()) return ctx.Fail("expected a number, found " + n.typeName());
        // Whole numbers are accepted too. Numbers parsed by DataDocument lie within the range of a
        // float, so narrowing loses precision at most.
        out = static_cast<V>(n.asDouble());
        return true;
    }
};

template <>
struct FieldCodec<std::string> {
    static bool Read(const DataNode& n, std::string& out, LoadContext& ctx) {
        if (!n.isString()) return ctx.Fail("expected a text, found " + n.typeName());
        out = n.asString();
        return true;
    }
};

// `out` needs room for `count` floats. The vector codecs pass the address of x and rely on the
// other components following it in memory.
bool ReadFloats(const DataNode& n, float* out, int count, LoadContext& ctx);
bool ReadColor(const DataNode& n, Vec4& out, LoadContext& ctx);

template <>
struct FieldCodec<Vec2> {
    static bool Read(const DataNode& n, Vec2& out, LoadContext& ctx) { return ReadFloats(n, &out.x, 2, ctx); }
};
template <>
struct FieldCodec<Vec3> {
    static bool Read(const DataNode& n, Vec3& out, LoadContext& ctx) { return ReadFloats(n, &out.x, 3, ctx); }
};
// Vec4 doubles as the colour type: [r, g, b], [r, g, b, a] or "#rrggbb" / "#rrggbbaa".
template <>
struct FieldCodec<Vec4> {
    static bool Read(const DataNode& n, Vec4& out, LoadContext& ctx) { return ReadColor(n, out, ctx); }
};
template <>
struct FieldCodec<Quat> {
    static bool Read(const DataNode& n, Quat& out, LoadContext& ctx) {
        // The file holds three angles but the member holds a quaternion, so they are read into a
        // temporary first, and a bad list leaves `out` unchanged.
        Vec3 euler;
        if (!ReadFloats(n, &euler.x, 3, ctx)) return false;
        out = Rotation::Euler(euler);
        return true;
    }
};

// The argument's value does not matter. Its type lets argument-dependent lookup find the
// EnumEntries function in the enum's own namespace.
template <class E>
concept HasEnumEntries = std::is_enum_v<E> && requires { EnumEntries(E{}); };

template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static bool Read(const DataNode& n, E& out, LoadContext& ctx) {
        static_assert(HasEnumEntries<E>, "declare an EnumEntries(E) function next to the enum");
        const auto entries = EnumEntries(E{});
        if (n.isString()) {
            std::string name = n.asString();
            for (const auto& e : entries)
                if (name == e.name) {
                    out = e.value;
                    return true;
                }
            return ctx.Fail("'" + name + "' is not one of the names of this enumeration");
        }
        if (n.isInteger()) {
            // A number is accepted only when a listed entry has it, so data cannot store a value
            // that the enum's entries leave out.
            for (const auto& e : entries)
                if (static_cast<std::int64_t>(e.value) == n.asInt()) {
                    out = e.value;
                    return true;
                }
            return ctx.Fail(std::to_string(n.asInt()) + " is not one of the values of this enumeration");
        }
        return ctx.Fail("expected the name of a value, found " + n.typeName());
    }
};

template <class V>
struct FieldCodec<std::vector<V>> {
    static bool Read(const DataNode& n, std::vector<V>& out, LoadContext& ctx) {
        if (!n.isArray()) return ctx.Fail("expected a list, found " + n.typeName());
        // Elements are read into a new list, so one bad element leaves `out` as it was, and fields
        // missing from an element start from V's defaults, not from the old list. The loop runs on
        // after a failure so that other bad elements are reported as well.
        std::vector<V> values(n.size());
        bool ok = true;
        for (std::size_t i = 0; i < n.size(); ++i) ok = FieldCodec<V>::Read(n.at(i), values[i], ctx) && ok;
        if (ok) out = std::move(values);
        return ok;
    }
};

template <class V, std::size_t N>
struct FieldCodec<std::array<V, N>> {
    static bool Read(const DataNode& n, std::array<V, N>& out, LoadContext& ctx) {
        if (!n.isArray() || n.size() != N)
            return ctx.Fail("expected a list of " + std::to_string(N) + " values");
        bool ok = true;
        // Reads straight into `out`, unlike the vector codec: if only the second of three elements
        // is bad, the first and third are still replaced.
        for (std::size_t i = 0; i < N; ++i) ok = FieldCodec<V>::Read(n.at(i), out[i], ctx) && ok;
        return ok;
    }
};

// Reads an object reference: null (target stays nullptr, true) or an id that must resolve.
bool ReadObjectId(const DataNode& n, SceneObject*& target, LoadContext& ctx);

template <>
struct FieldCodec<Ref<SceneObject>> {
    static bool Read(const DataNode& n, Ref<SceneObject>& out, LoadContext& ctx) {
        SceneObject* o = nullptr;
        if (!ReadObjectId(n, o, ctx)) return false;
        out = Ref<SceneObject>(o);
        return true;
    }
};

template <class C>
struct FieldCodec<Ref<C>, std::enable_if_t<std::is_base_of_v<Component, C>>> {
    static bool Read(const DataNode& n, Ref<C>& out, LoadContext& ctx) {
        SceneObject* o = nullptr;
        if (!ReadObjectId(n, o, ctx)) return false;
        // A null id leaves `o` null and gives an empty reference, while an object without a C is
        // an error. The target must therefore have its components before any field that refers to
        // them is read.
        C* c = o ? o->GetComponent<C>() : nullptr;
        if (o && !c) return ctx.Fail("the object '" + n.asString() + "' has no component of the field's type");
        out = Ref<C>(c);
        return true;
    }
};

template <class A>
struct FieldCodec<std::shared_ptr<A>, std::enable_if_t<std::is_base_of_v<Asset, A>>> {
    static bool Read(const DataNode& n, std::shared_ptr<A>& out, LoadContext& ctx) {
        if (n.isNull()) {
            out.reset();
            return true;
        }
        if (!n.isString()) return ctx.Fail("expected the path of an asset, found " + n.typeName());
        // typeid(A) tells the loader which kind of asset is wanted. The cast gives null both when
        // nothing was loaded and when the asset is of another type, so the one check below covers
        // both, and `out` keeps its old asset.
        auto asset = std::dynamic_pointer_cast<A>(ctx.LoadAsset(std::type_index(typeid(A)), n.asString()));
        if (!asset) return ctx.Fail("the asset '" + n.asString() + "' could not be loaded");
        out = std::move(asset);
        return true;
    }
};

// A plain record with its own DescribeFields.
template <class R>
struct FieldCodec<R, std::enable_if_t<DescribesFields<R> && !std::is_base_of_v<Component, R>>> {
    static bool Read(const DataNode& n, R& out, LoadContext& ctx) {
        // Null is refused here, unlike for references and assets. The nested call passes no skip
        // list, so each key must be a field the record declares.
        if (!n.isObject()) return ctx.Fail("expected a record, found " + n.typeName());
        return ReadFields(out, n, ctx);
    }
};

}  // namespace pf
