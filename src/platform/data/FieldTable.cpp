/*
 * Reads the value kinds that need no template: float lists, object ids and colours. A colour
 * written as a list goes on to ReadFloats, and mismatches are recorded in the load context, whose
 * false result is passed back.
 */
#include "platform/data/FieldTable.h"

#include <cstdlib>

namespace pf {

bool ReadFloats(const DataNode& n, float* out, int count, LoadContext& ctx) {
    if (!n.isArray() || n.size() != static_cast<std::size_t>(count))
        return ctx.Fail("expected a list of " + std::to_string(count) + " numbers, found " + n.typeName());
    // All elements are checked before the first write, so a bad list leaves `out` as it was.
    for (int i = 0; i < count; ++i) {
        DataNode v = n.at(static_cast<std::size_t>(i));
        if (!v.isNumber()) return ctx.Fail("expected a list of numbers, found " + v.typeName() + " in it");
    }
    for (int i = 0; i < count; ++i) out[i] = static_cast<float>(n.at(static_cast<std::size_t>(i)).asDouble());
    return true;
}

bool ReadObjectId(const DataNode& n, SceneObject*& target, LoadContext& ctx) {
    target = nullptr;
    if (n.isNull()) return true;
    if (!n.isString()) return ctx.Fail("expected the id of an object, found " + n.typeName());
    target = ctx.ResolveObject(n.asString());
    return target || ctx.Fail("no object has the id '" + n.asString() + "'");
}

bool ReadColor(const DataNode& n, Vec4& out, LoadContext& ctx) {
    if (n.isString()) {
        std::string s = n.asString();
        bool hex = (s.size() == 7 || s.size() == 9) && s[0] == '#' &&
                   s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
        if (!hex) return ctx.Fail("expected a colour \"#rrggbb\" or \"#rrggbbaa\", found \"" + s + "\"");
        // Digit pair i starts at 1 + 2 * i: in "#ff8000", channel(1) reads "80", which is 128 /
        // 255 or about 0.502.
        auto channel = [&s](int i) { return static_cast<float>(std::strtol(s.substr(1 + 2 * i, 2).c_str(), nullptr, 16)) / 255.0f; };
        out = Vec4(channel(0), channel(1), channel(2), s.size() == 9 ? channel(3) : 1.0f);
        return true;
    }
    // Three numbers are taken apart from the rest so that alpha becomes 1. Other lengths fall
    // through to ReadFloats, which accepts only four.
    if (n.isArray() && n.size() == 3) {
        Vec3 rgb;
        if (!ReadFloats(n, &rgb.x, 3, ctx)) return false;
        out = Vec4(rgb, 1.0f);
        return true;
    }
    return ReadFloats(n, &out.x, 4, ctx);
}

}  // namespace pf
