/*
 * Turns an asset name into a mesh, either a built-in solid or a parsed OBJ file. Load tries the
 * solids first, then reads the file and hands its text to ParseObj; a failure on the way is logged
 * and answered with a marked box, so callers get a mesh in every case. ParseObj makes one vertex
 * per distinct v/vt/vn combination, collects index ranges as `usemtl` lines appear, and fills in
 * their lengths and any absent normals once the whole text is read.
 */
#include "platform/render/MeshLoader.h"

#include <fstream>
#include <map>
#include <sstream>
#include <tuple>
#include <vector>

#include "platform/data/AssetCache.h"
#include "platform/log/Log.h"
#include "platform/render/MeshBuilder.h"

namespace pf {
namespace {

std::shared_ptr<Mesh> MissingMesh(const std::string& name, const std::string& why) {
    Log::Error("Missing mesh '" + name + "': " + why + "; drawing a magenta box");
    auto m = MeshBuilder::Box();
    m->MarkMissing();
    return m;
}

// One "v/vt/vn" corner of a face; 0 where absent. Negative numbers count from the end.
bool ParseCorner(const std::string& token, int counts[3], int out[3]) {
    // Zero can stand for an absent part because OBJ indices start at 1 and a written 0 is rejected
    // below. "5//7" gives {5, 0, 7}.
    out[0] = out[1] = out[2] = 0;
    std::size_t start = 0;
    for (int part = 0; part < 3 && start <= token.size(); ++part) {
        const std::size_t slash = token.find('/', start);
        const std::string piece = token.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (!piece.empty()) {
            int value = 0;
            try {
                value = std::stoi(piece);
            } catch (...) {
                return false;
            }
            // With 8 positions read so far, -1 becomes 8 and -8 becomes 1; -9 becomes 0 and fails
            // the range check.
            if (value < 0) value = counts[part] + value + 1;
            if (value < 1 || value > counts[part]) return false;
            out[part] = value;
        }
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    // Texture coordinate and normal are optional, the position is not.
    return out[0] != 0;
}

}  // namespace

// On failure `out` may already hold part of the file, so the caller should discard it, as Load
// does.
bool MeshLoader::ParseObj(const std::string& text, Mesh& out, std::string& error) {
    std::vector<Vec3> positions, normals;
    std::vector<Vec2> uvs;
    std::map<std::tuple<int, int, int>, std::uint32_t> corners;
    std::istringstream lines(text);
    std::string line;
    int lineNumber = 0;
    bool anyNormals = true;
    auto fail = [&](const std::string& why) {
        error = why + " on line " + std::to_string(lineNumber);
        return false;
    };
    while (std::getline(lines, line)) {
        ++lineNumber;
        // Reading by whitespace also swallows the carriage return that getline leaves on lines
        // from Windows files.
        std::istringstream in(line);
        std::string kind;
        if (!(in >> kind) || kind[0] == '#') continue;
        if (kind == "v" || kind == "vn") {
            Vec3 p;
            if (!(in >> p.x >> p.y >> p.z)) return fail("expected three numbers");
            p.z = -p.z;  // right-handed file, left-handed world (the faces' winding turns with it)
            (kind == "v" ? positions : normals).push_back(p);
        } else if (kind == "vt") {
            Vec2 t;
            if (!(in >> t.x >> t.y)) return fail("expected two numbers");
            uvs.push_back(t);
        } else if (kind == "usemtl") {
            // A `usemtl` ahead of the first face records nothing, so a file with a single material
            // keeps an empty list, which means one submesh of all indices. Lengths stay 0 until
            // the end of the text.
            if (!out.indices.empty() || !out.submeshes.empty())
                out.submeshes.push_back({static_cast<std::uint32_t>(out.indices.size()), 0});
        } else if (kind == "f") {
            // Counts are taken at each face because negative indices are relative to what has been
            // read up to this line. A positive index to a later vertex is refused as well.
            int counts[3] = {static_cast<int>(positions.size()), static_cast<int>(uvs.size()),
                             static_cast<int>(normals.size())};
            std::vector<std::uint32_t> face;
            std::string token;
            while (in >> token) {
                int idx[3];
                if (!ParseCorner(token, counts, idx)) return fail("bad face corner '" + token + "'");
                // Corners with the same three indices share a vertex; a different uv or normal at
                // the same position needs a vertex of its own.
                const auto key = std::make_tuple(idx[0], idx[1], idx[2]);
                auto it = corners.find(key);
                if (it == corners.end()) {
                    Vertex v;
                    v.position = positions[idx[0] - 1];
                    if (idx[1]) v.uv = uvs[idx[1] - 1];
                    if (idx[2]) v.normal = normals[idx[2] - 1]; else anyNormals = false;
                    out.vertices.push_back(v);
                    it = corners.emplace(key, static_cast<std::uint32_t>(out.vertices.size() - 1)).first;
                }
                face.push_back(it->second);
            }
            // Faces with more corners become a fan around the first, which suits convex outlines:
            // a, b, c, d gives (a, c, b) and (a, d, c).
            if (face.size() < 3) return fail("a face needs three corners");
            // The mirror turns the file's winding over; swapping two corners turns it back.
            for (std::size_t k = 1; k + 1 < face.size(); ++k)
                out.indices.insert(out.indices.end(), {face[0], face[k + 1], face[k]});
        }
    }
    if (out.indices.empty()) return fail("no faces");
    if (!out.submeshes.empty()) {
        // Indices before the first recorded `usemtl` need a range too. If that one starts at 12 of
        // 36 indices, the list becomes {0, 12} and {12, 24}.
        if (out.submeshes.front().firstIndex != 0) out.submeshes.insert(out.submeshes.begin(), {0, 0});
        for (std::size_t i = 0; i < out.submeshes.size(); ++i) {
            const std::uint32_t end = i + 1 < out.submeshes.size() ? out.submeshes[i + 1].firstIndex
                                                                  : static_cast<std::uint32_t>(out.indices.size());
            out.submeshes[i].indexCount = end - out.submeshes[i].firstIndex;
        }
    }
    // A single corner without a normal is enough to recompute the normals of the whole mesh,
    // including those the file gave.
    if (!anyNormals) {
        // Faceted normals from the triangles for files that carry none.
        for (Vertex& v : out.vertices) v.normal = Vec3(0.0f);
        for (std::size_t k = 0; k + 2 < out.indices.size(); k += 3) {
            Vertex& a = out.vertices[out.indices[k]];
            Vertex& b = out.vertices[out.indices[k + 1]];
            Vertex& c = out.vertices[out.indices[k + 2]];
            // The cross product is as long as twice the triangle's area, so in a vertex shared by
            // several triangles the larger ones weigh more.
            const Vec3 n = glm::cross(b.position - a.position, c.position - a.position);
            a.normal += n, b.normal += n, c.normal += n;
        }
        // Triangles without area, or opposite ones that cancel out, leave a zero sum that cannot
        // be normalized; such vertices point up.
        for (Vertex& v : out.vertices) v.normal = glm::length(v.normal) > 0 ? glm::normalize(v.normal) : Vec3(0, 1, 0);
    }
    out.Apply();
    return true;
}

std::shared_ptr<Mesh> MeshLoader::Load(const std::filesystem::path& file, const std::string& name) {
    // A solid's name wins over a file, and the path is then not looked at.
    if (auto solid = MeshBuilder::Named(name)) return solid;
    std::ifstream in(file, std::ios::binary);
    if (!in) return MissingMesh(name, "no file " + file.string());
    std::stringstream text;
    text << in.rdbuf();
    auto mesh = std::make_shared<Mesh>();
    std::string error;
    // The comparison is case-sensitive, so the extension must be written in lower case.
    if (file.extension() != ".obj") return MissingMesh(name, "only .obj meshes can be read");
    if (!ParseObj(text.str(), *mesh, error)) return MissingMesh(name, error);
    return mesh;
}

void MeshLoader::Register(AssetCache& assets) {
    assets.RegisterLoader<Mesh>([](const std::filesystem::path& file, const std::string& name) {
        return std::static_pointer_cast<Asset>(Load(file, name));
    });
}

}  // namespace pf
