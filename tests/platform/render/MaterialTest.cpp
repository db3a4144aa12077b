/*
 * Checks how Material stores named shader properties, how MeshRenderer hands out a private copy of
 * a shared material, and how materials are read from JSON files. The renderer tests need a Runtime
 * for its world; the file test also adds a headless RenderSystem and a scratch folder filled
 * before anything is loaded. Bad input, be it an unknown shader name or an unreadable file, is
 * expected to give a material flagged as missing plus a logged error, rather than a null pointer.
 */
#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "platform/log/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/render/Material.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderRegistry.h"
#include "platform/render/RenderSystem.h"

namespace pf {
namespace {

TEST(MaterialTest, properties_read_back_and_default_to_the_shaders_values) {
    Material horror("horror");
    // Nothing has been set yet, so both values come from the shader's own defaults.
    EXPECT_FLOAT_EQ(horror.GetFloat("_Gamma"), 1.0f);
    EXPECT_FLOAT_EQ(horror.GetFloat("_BulgeAmount"), 0.0f);
    horror.SetFloat("_BulgeAmount", 0.45f);
    horror.SetFloat("_Gamma", 1.3f);
    EXPECT_FLOAT_EQ(horror.GetFloat("_BulgeAmount"), 0.45f);
    EXPECT_FLOAT_EQ(horror.GetFloat("_Gamma"), 1.3f);
    EXPECT_TRUE(horror.HasProperty("_BulgeAmount"));
    EXPECT_FALSE(horror.HasProperty("_HorrorBlend"));

    // A property the shader does not read is kept, and survives a shader change that reads it.
    horror.SetFloat("_HorrorBlend", 0.7f);
    EXPECT_FLOAT_EQ(horror.GetFloat("_HorrorBlend"), 0.7f);
    EXPECT_TRUE(horror.SetShader("dream"));
    EXPECT_FLOAT_EQ(horror.GetFloat("_HorrorBlend"), 0.7f);
    EXPECT_FLOAT_EQ(horror.GetFloat("_Gamma"), 1.3f);
    EXPECT_FLOAT_EQ(horror.GetFloat("_BulgeAmount"), 0.45f);

    Material page("page");
    auto picture = std::make_shared<Texture>(2, 2);
    page.SetTexture("_Overlay", picture);
    // All four start at 1 and the third is then cleared, so reading 1 from _Reveal2 and 0 from
    // _Reveal3 shows that a write touches its own name alone.
    for (const char* reveal : {"_Reveal1", "_Reveal2", "_Reveal3", "_Reveal4"}) page.SetFloat(reveal, 1.0f);
    page.SetFloat("_Reveal3", 0.0f);
    EXPECT_EQ(page.GetTexture("_Overlay"), picture);
    EXPECT_EQ(page.GetTexture("_MainTex"), nullptr);
    EXPECT_FLOAT_EQ(page.GetFloat("_Reveal2"), 1.0f);
    EXPECT_FLOAT_EQ(page.GetFloat("_Reveal3"), 0.0f);
}

TEST(MaterialTest, an_unknown_shader_is_logged_and_drawn_magenta) {
    // The capture has to be open before the constructor runs, because the unknown shader is
    // reported there.
    LogCapture cap;
    Material m("glass");
    EXPECT_TRUE(cap.ContainsError("glass"));
    EXPECT_TRUE(m.isMissing());
    EXPECT_EQ(m.shaderName(), "missing");
}

TEST(MaterialTest, a_renderers_own_material_leaves_the_shared_one_alone) {
    Runtime rt;
    auto shared = std::make_shared<Material>("lit");
    auto& a = rt.world().CreateObject("DoorA").AddComponent<MeshRenderer>();
    auto& b = rt.world().CreateObject("DoorB").AddComponent<MeshRenderer>();
    a.materials = {shared};
    b.materials = {shared};

    // The first material() call gives the renderer its own copy, so this write reaches neither the
    // shared material nor b.
    a.material()->SetFloat("_HighlightGlow", 1.0f);
    EXPECT_FLOAT_EQ(a.material()->GetFloat("_HighlightGlow"), 1.0f);
    EXPECT_EQ(a.material(), a.material());  // the copy is made once
    EXPECT_FLOAT_EQ(shared->GetFloat("_HighlightGlow"), 0.0f);
    // materialFor(0) makes no copy: b keeps reading the shared object, which is why the colour
    // change below shows through it.
    EXPECT_FLOAT_EQ(b.materialFor(0)->GetFloat("_HighlightGlow"), 0.0f);

    shared->SetColor("_Color", Color(1, 0, 0, 1));  // the shared one still changes b
    EXPECT_EQ(b.materialFor(0)->GetColor("_Color"), Color(1, 0, 0, 1));

    auto red = std::make_shared<Material>("unlit");
    // The swap has to drop the earlier copy too; otherwise material() would go on returning the
    // "lit" one.
    a.SetSharedMaterial(red);  // a swap
    EXPECT_EQ(a.sharedMaterial(), red);
    EXPECT_NE(a.material(), red.get());  // a fresh copy of the new one
    EXPECT_EQ(a.material()->shaderName(), "unlit");

    auto& bare = rt.world().CreateObject("Bare").AddComponent<MeshRenderer>();
    ASSERT_NE(bare.material(), nullptr);  // a renderer without materials gets one to set
    EXPECT_EQ(bare.materialAt(3), nullptr);
}

TEST(MaterialTest, static_renderers_report_material_and_visibility_changes) {
    Runtime rt;
    auto& r = rt.world().CreateObject("Wall").AddComponent<MeshRenderer>();
    r.isStatic = true;
    r.materials = {std::make_shared<Material>("lit")};
    auto version = RenderRegistry::Get().staticVersion;
    // Called for its side effect: making the private copy changes what a static renderer draws,
    // and staticVersion has to show it.
    r.material();
    EXPECT_NE(RenderRegistry::Get().staticVersion, version);
    // Read again so that the next comparison measures SetVisible alone.
    version = RenderRegistry::Get().staticVersion;
    r.SetVisible(false);
    EXPECT_FALSE(r.visible());
    EXPECT_NE(RenderRegistry::Get().staticVersion, version);
}

TEST(MaterialTest, material_files_set_shader_values_and_textures) {
    test::ScratchAssets assets;
    assets.Write("materials/oak.json", R"({"shader": "lit", "floats": {"_WorldTiling": 0.5, "_HighlightGlow": 0},
        "colors": {"_Color": "#ff8000", "_EmissionColor": [0.1, 0.2, 0.3]}, "textures": {"_MainTex": "gen/wood"}})");
    assets.Write("materials/broken.json", R"({"shader": "lit", "floats": {"_Tiling": "lots"}})");
    assets.Write("materials/typo.json", R"({"shadr": "lit"})");
    assets.Write("materials/huge.json", "{\"shader\": \"lit\",\n \"floats\": {\"_Tiling\": 1e999}}");
    RuntimeOptions options;
    options.assetDir = assets.root();
    Runtime rt(options);
    RenderSystem::AddHeadless(rt);

    auto oak = rt.assets().Load<Material>("materials/oak.json");
    ASSERT_TRUE(oak);
    EXPECT_FALSE(oak->isMissing());
    EXPECT_FLOAT_EQ(oak->GetFloat("_WorldTiling"), 0.5f);
    // The hex colour is kept as written, with no conversion to linear: 0x80 is 128, and 128/255 is
    // about 0.502.
    EXPECT_NEAR(oak->GetColor("_Color").g, 128.0f / 255.0f, 1e-3f);
    EXPECT_FLOAT_EQ(oak->GetColor("_EmissionColor").b, 0.3f);
    ASSERT_TRUE(oak->GetTexture("_MainTex"));
    EXPECT_EQ(oak->GetTexture("_MainTex")->width(), 256);

    LogCapture cap;
    // Four ways to fail: a string where a number belongs, a misspelt key, a file that does not
    // exist, and a number too large to hold.
    for (const char* bad : {"materials/broken.json", "materials/typo.json", "materials/none.json", "materials/huge.json"}) {
        auto m = rt.assets().Load<Material>(bad);
        ASSERT_TRUE(m) << bad;
        EXPECT_TRUE(m->isMissing()) << bad;
        EXPECT_TRUE(cap.ContainsError(bad)) << bad;
    }
    EXPECT_TRUE(cap.ContainsError("_Tiling"));
    EXPECT_TRUE(cap.ContainsError("materials/huge.json': line 2, column 28, field 'floats._Tiling': a number is out of range"));
}

}  // namespace
}  // namespace pf
