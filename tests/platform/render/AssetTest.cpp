#include <gtest/gtest.h>

#include <stb_image.h>

#include <filesystem>

#include "RenderTestSupport.h"
#include "platform/log/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshLoader.h"
#include "platform/render/PngFile.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/TextureGenerator.h"

namespace pf {
namespace {

bool IsMagenta(const Texture& t) {
    const Color c = t.GetPixel(0, 0);
    return c.r == 1.0f && c.g == 0.0f && c.b == 1.0f;
}

class AssetTest : public ::testing::Test {
protected:
    AssetTest() : rt(Options()) { RenderSystem::AddHeadless(rt); }
    RuntimeOptions Options() {
        RuntimeOptions o;
        o.assetDir = assets.root();
        return o;
    }
    // Must stay declared before rt: members are built in this order, and Options() reads the
    // folder's root while rt is being constructed. It also outlives rt on the way down.
    test::ScratchAssets assets;
    Runtime rt;
};

TEST_F(AssetTest, missing_assets_are_drawn_magenta_and_logged_by_name) {
    // Each file fails at a different stage: this one is valid JSON with an unknown generator, the
    // PNG is not an image, and the OBJ face names vertices 2 and 3 when the file has one.
    assets.Write("textures/bad.json", R"({"generator": "marble"})");
    assets.Write("textures/junk.png", "not a picture");
    assets.Write("meshes/broken.obj", "v 0 0 0\nf 1 2 3\n");
    LogCapture cap;
    for (const char* name : {"textures/nowhere.png", "gen/marble", "textures/bad.json", "textures/junk.png"}) {
        auto tex = rt.assets().Load<Texture>(name);
        ASSERT_TRUE(tex) << name;
        EXPECT_TRUE(tex->isMissing()) << name;
        EXPECT_TRUE(IsMagenta(*tex)) << name;
        EXPECT_TRUE(cap.ContainsError(name)) << name;
    }
    for (const char* name : {"meshes/nowhere.obj", "meshes/broken.obj"}) {
        auto mesh = rt.assets().Load<Mesh>(name);
        ASSERT_TRUE(mesh) << name;
        EXPECT_TRUE(mesh->isMissing()) << name;
        EXPECT_GT(mesh->triangleCount(), 0u) << name;  // still visible, as a box
        EXPECT_TRUE(cap.ContainsError(name)) << name;
    }
    // The face of broken.obj sits on its second line, so the log must give the place as well as
    // the file name.
    EXPECT_TRUE(cap.ContainsError("line 2"));
}

TEST_F(AssetTest, generated_textures_tile_and_differ_by_kind) {
    const char* kinds[] = {"wood", "wallpaper", "stone", "grass", "noise", "plaster", "tiles", "paper", "shingles", "plates"};
    std::vector<Color> centres;
    for (const char* kind : kinds) {
        auto tex = rt.assets().Load<Texture>(std::string("gen/") + kind);
        ASSERT_TRUE(tex) << kind;
        ASSERT_FALSE(tex->isMissing()) << kind;
        ASSERT_EQ(tex->width(), 256);
        // Seamless: the left and right columns are as alike as two neighbouring columns.
        double edge = 0, inner = 0;
        for (int y = 0; y < 256; ++y) {
            edge += glm::length(tex->GetPixel(0, y) - tex->GetPixel(255, y));
            inner += glm::length(tex->GetPixel(127, y) - tex->GetPixel(128, y));
        }
        // The constant adds about 0.016 per row (4 / 256), so a texture whose two middle columns
        // are almost equal does not fail over a tiny step at the seam.
        EXPECT_LT(edge, inner * 3 + 4.0) << kind;
        Color mean(0.0f);
        // Every eighth pixel both ways gives 32 x 32 = 1024 samples, the divisor used below.
        for (int y = 0; y < 256; y += 8)
            for (int x = 0; x < 256; x += 8) mean += tex->GetPixel(x, y);
        centres.push_back(mean / 1024.0f);
    }
    // Entry i of centres belongs to kinds[i], because each kind adds one mean or ends the test at
    // an assertion. Each pair is compared once.
    for (std::size_t i = 0; i < centres.size(); ++i)
        for (std::size_t j = i + 1; j < centres.size(); ++j)
            EXPECT_GT(glm::length(centres[i] - centres[j]), 0.02f) << kinds[i] << " vs " << kinds[j];
}

TEST_F(AssetTest, texture_descriptors_and_pictures_load) {
    // With both colours the same red, the pixel checked below is red wherever the pattern puts it;
    // the loose lower bound on red leaves room for shading.
    assets.Write("textures/oak.json", R"({"generator": "wood", "size": 64, "colorA": "#ff0000", "colorB": "#ff0000",
                                          "filter": "point", "wrap": "clamp"})");
    assets.Write("textures/feed.json", R"({"renderTarget": true, "width": 320, "height": 200})");
    auto oak = rt.assets().Load<Texture>("textures/oak.json");
    EXPECT_EQ(oak->width(), 64);
    EXPECT_EQ(oak->filter, TextureFilter::Point);
    EXPECT_EQ(oak->wrap, TextureWrap::Clamp);
    EXPECT_GT(oak->GetPixel(10, 10).r, 0.2f);
    EXPECT_LT(oak->GetPixel(10, 10).g, 0.01f);

    // The render target is one picture whichever type asks for it.
    auto asTexture = rt.assets().Load<Texture>("textures/feed.json");
    auto asTarget = rt.assets().Load<RenderTexture>("textures/feed.json");
    ASSERT_TRUE(asTarget);
    EXPECT_EQ(asTexture.get(), asTarget.get());
    EXPECT_TRUE(asTexture->isRenderTarget());
    EXPECT_EQ(asTarget->width(), 320);

    // A PNG written bottom row first comes back with the same rows.
    std::vector<std::uint8_t> px = {255, 0, 0, 255, 0, 255, 0, 255};  // 1 x 2: red bottom, green top
    // The pixels are one RGBA quadruple per row, so the first four bytes are the bottom row.
    std::string error;
    ASSERT_TRUE(WritePng((assets.root() / "textures/two.png").string(), 1, 2, px.data(), error)) << error;
    int w, h, n;
    stbi_uc* raw = stbi_load((assets.root() / "textures/two.png").string().c_str(), &w, &h, &n, 4);
    ASSERT_TRUE(raw);
    // Byte 1 is the green channel of the first pixel. Reading the file with stb directly checks
    // the writer alone, so two matching flips in writer and loader could not hide an upside-down
    // file.
    EXPECT_EQ(raw[1], 255);  // the file's first row is the top: green
    stbi_image_free(raw);
    auto two = rt.assets().Load<Texture>("textures/two.png");
    // Texture rows count from the bottom, so y = 0 is the red pixel that came first in the buffer.
    EXPECT_EQ(two->GetPixel(0, 0), Color(1, 0, 0, 1));
    EXPECT_EQ(two->GetPixel(0, 1), Color(0, 1, 0, 1));
}

// Loads the same names through two runtimes over one folder, one with pixels and one in SizeOnly
// mode, and requires them to agree on everything except the pixels.
TEST_F(AssetTest, a_headless_game_loads_pictures_with_their_sizes_options_and_errors_but_no_pixels) {
    assets.Write("textures/oak.json", R"({"generator": "wood", "size": 64, "filter": "point"})");
    // A 3 x 5 picture has unequal sides, so swapped width and height would show up in the size
    // comparison.
    std::vector<std::uint8_t> px(3 * 5 * 4, 200);
    std::string error;
    ASSERT_TRUE(WritePng((assets.root() / "textures/sign.png").string(), 3, 5, px.data(), error)) << error;
    // This descriptor points at another picture, so its size has to come from sign.png while its
    // wrap mode comes from the JSON.
    assets.Write("textures/framed.json", R"({"image": "textures/sign.png", "wrap": "clamp"})");
    assets.Write("textures/bad.json", R"({"generator": "wood", "wrap": "sideways"})");
    assets.Write("textures/junk.png", "not a picture");
    Runtime headless(Options());
    RenderSystem::AddHeadless(headless, IVec2(1280, 720), TexturePixels::SizeOnly);
    LogCapture cap;
    for (const char* name : {"textures/sign.png", "textures/oak.json", "textures/framed.json", "gen/wood", "gen/white",
                             "textures/bad.json", "textures/junk.png", "textures/nowhere.png"}) {
        auto full = rt.assets().Load<Texture>(name);
        auto sized = headless.assets().Load<Texture>(name);
        ASSERT_TRUE(full && sized) << name;
        EXPECT_EQ(sized->size(), full->size()) << name;
        EXPECT_EQ(sized->filter, full->filter) << name;
        EXPECT_EQ(sized->wrap, full->wrap) << name;
        EXPECT_EQ(sized->isMissing(), full->isMissing()) << name;
        // Stand-ins and plain colours are tiny and keep their pixels; the rest are never decoded.
        const bool tiny = full->isMissing() || std::string(name) == "gen/white";
        EXPECT_EQ(sized->hasPixels(), tiny) << name;
        if (!tiny) {
            // Reading a pixel that was never decoded must give the zero colour and not fail.
            EXPECT_EQ(sized->GetPixel(1, 1), Color(0.0f)) << name;
        }
    }
    EXPECT_EQ(cap.Count("Missing texture"), 6);  // each bad one twice, once per cache
}

TEST_F(AssetTest, built_in_solids_are_closed_and_face_outwards) {
    for (const char* name : {"box", "sphere", "cylinder", "capsule"}) {
        auto mesh = rt.assets().Load<Mesh>(name);
        ASSERT_TRUE(mesh) << name;
        const Vec3 centre = mesh->bounds().center();
        // Clockwise seen from the front: the winding normal points away from the centre.
        for (std::size_t k = 0; k + 2 < mesh->indices.size(); k += 3) {
            const Vec3 a = mesh->vertices[mesh->indices[k]].position;
            const Vec3 b = mesh->vertices[mesh->indices[k + 1]].position;
            const Vec3 c = mesh->vertices[mesh->indices[k + 2]].position;
            const Vec3 n = glm::cross(b - a, c - a);
            // A triangle with almost no area has no dependable normal, so its direction is not
            // tested.
            if (glm::length(n) < 1e-7f) continue;  // the poles' slivers
            // Comparing with the direction from the centre to the triangle's middle works because
            // these solids are convex; a mesh with hollows could fail it with correct winding.
            ASSERT_GT(glm::dot(n, (a + b + c) / 3.0f - centre), 0.0f) << name << " triangle " << k / 3;
        }
    }
    // These pin the built-in sizes: a box of side 1, a capsule and a cylinder reaching 1 from the
    // middle along y, and a sphere of radius 0.5. Code that scales them relies on such numbers.
    EXPECT_EQ(MeshBuilder::Box()->bounds().extents(), Vec3(0.5f));
    EXPECT_NEAR(MeshBuilder::Capsule()->bounds().max.y, 1.0f, 1e-5f);
    EXPECT_NEAR(MeshBuilder::Cylinder()->bounds().min.y, -1.0f, 1e-5f);
    EXPECT_NEAR(MeshBuilder::Sphere()->bounds().max.x, 0.5f, 1e-3f);
}

TEST_F(AssetTest, obj_files_read_with_submeshes_and_mirrored_z) {
    const std::string obj =
        "# a tile of two faces\nv 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nv 0 0 -1\n"
        "vt 0 0\nvt 1 1\nusemtl front\nf 1/1 2/2 3/2 4/1\nusemtl side\nf 1 4 5\n";
    Mesh mesh;
    std::string error;
    ASSERT_TRUE(MeshLoader::ParseObj(obj, mesh, error)) << error;
    EXPECT_EQ(mesh.submeshCount(), 2u);
    // The four-cornered front face becomes two triangles, hence six indices; the side face is a
    // single triangle. Each usemtl line starts a new submesh.
    EXPECT_EQ(mesh.submesh(0).indexCount, 6u);
    EXPECT_EQ(mesh.submesh(1).indexCount, 3u);
    EXPECT_FLOAT_EQ(mesh.bounds().max.z, 1.0f);  // -1 in the file
    Mesh bad;
    // Vertex 9 does not exist, so parsing must return false and name the line of the face.
    EXPECT_FALSE(MeshLoader::ParseObj("v 0 0 0\nf 1 2 9\n", bad, error));
    EXPECT_NE(error.find("line 2"), std::string::npos);
}

// A plain OBJ face, counter-clockwise seen from the side its normal points to (+z in the file),
// faces the engine's -z after the mirror: its winding and its normal agree, given or computed.
TEST_F(AssetTest, obj_faces_keep_their_front_through_the_mirror) {
    const char* quad = "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\n";
    const std::string cases[] = {
        std::string(quad) + "vn 0 0 1\nf 1//1 2//1 3//1 4//1\n",  // normals in the file
        std::string(quad) + "f 1 2 3 4\n",                        // normals from the faces
    };
    for (const std::string& obj : cases) {
        Mesh mesh;
        std::string error;
        ASSERT_TRUE(MeshLoader::ParseObj(obj, mesh, error)) << error;
        ASSERT_EQ(mesh.indices.size(), 6u);
        for (std::size_t k = 0; k < mesh.indices.size(); k += 3) {
            const Vertex& a = mesh.vertices[mesh.indices[k]];
            const Vec3 b = mesh.vertices[mesh.indices[k + 1]].position;
            const Vec3 c = mesh.vertices[mesh.indices[k + 2]].position;
            EXPECT_NEAR(a.normal.z, -1.0f, 1e-5f) << obj;
            // All corners lie at z = 0, so mirroring does not move them. In file order (1,0,0) x
            // (1,1,0) points to +z, against the mirrored normal, so the corner order must be
            // reversed as well for this to hold.
            EXPECT_GT(glm::dot(glm::cross(b - a.position, c - a.position), a.normal), 0.0f) << obj << " triangle " << k / 3;
        }
    }
}

TEST(GameAssetTest, every_material_of_the_game_loads) {
    Runtime rt;  // the game's own assets folder
    RenderSystem::AddHeadless(rt);
    const auto dir = rt.assetDir() / "materials";
    // A missing folder skips the test, whereas a folder without any JSON file fails at the count
    // below.
    if (!std::filesystem::is_directory(dir)) GTEST_SKIP() << "no materials yet";
    LogCapture cap;
    int count = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
        if (entry.path().extension() != ".json") continue;
        // Turns the path into the form the loader is given elsewhere: relative to the asset
        // folder, with forward slashes on every platform.
        const std::string name = std::filesystem::relative(entry.path(), rt.assetDir()).generic_string();
        auto m = rt.assets().Load<Material>(name);
        ASSERT_TRUE(m) << name;
        EXPECT_FALSE(m->isMissing()) << name;
        ++count;
    }
    EXPECT_FALSE(cap.ContainsError("")) << "a material logged an error";
    EXPECT_GT(count, 0);
}

}  // namespace
}  // namespace pf
