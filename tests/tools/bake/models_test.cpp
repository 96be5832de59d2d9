/*
 * Bakes model recipes and checks the meshes that come out: their volume and facing, colours, blend
 * shapes, sockets and joints. Most recipes are written in the tests through `AddContent`, while
 * `BytesOf` gives the finished file of a model, to be searched, fed back in as a source or damaged
 * on purpose. The last test follows a model on into a rendered portrait.
 */
#include "bake/models/shapes.h"
#include "platform/core/files.h"
#include "platform/gltf/gltf.h"
#include "platform/render/picture.h"
#include "support/game_test.h"

namespace {

using testing::HasSubstr;

class ModelsTest : public GameTest {
protected:
    static std::string BytesOf(std::string_view address) {
        return files::Read(content::Require(Mesh::kKind, address).path);
    }
};

// Adds up the signed volumes of the tetrahedra between the origin and each triangle. A triangle
// with corners at 1 on x, y and z gives 1/6, and the same one wound the other way gives -1/6. For
// a closed mesh the parts outside it cancel out.
float Volume(const Mesh& mesh) {
    float volume = 0.0f;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](size_t n) { return mesh.vertices[mesh.indices[i + n]]; };
        const bake::Facet triangle{corner(0).position, corner(1).position, corner(2).position};
        // Winding and stored normal must agree to within about 26 degrees.
        EXPECT_GT(glm::dot(bake::NormalOf(triangle), corner(0).normal), 0.9f);
        volume += glm::dot(triangle[0], glm::cross(triangle[1], triangle[2])) / 6.0f;
    }
    return volume;
}

TEST_F(ModelsTest, ShapesAreClosedAndFaceOutward) {
    // The volumes can be worked out by hand. Mirroring twice makes four boxes, even where they
    // coincide. The repeated box adds 1 and 2 x 2 x 2 = 8. Four sides at radius 1 make a square of
    // area 2, so a height of 3 gives 6, and 2 when it narrows to a point. The ball of 64 sides
    // stays just under 4.19.
    const std::pair<const char*, float> cases[] = {
        {"box: [1, 2, 3]", 6.0f},
        {"box: 1, taper: 0", 1.0f / 3.0f},
        {"box: 1, at: [2, 0, 0], mirror: [x, z]", 4.0f},
        {"box: 1, repeat: {count: 2, move: [0, 5, 0], scale: 2}", 9.0f},
        {"lathe: [[1, 3], [1, 0]], sides: 4", 6.0f},
        {"loft: [[0, 0, 0, 1], [-3, 0, 0, 0]], sides: 4", 2.0f},
        {"plate: [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], depth: 1", 3.0f},
        {"ball: 1, sides: 64", 4.17f},
    };
    int number = 0;
    for (const auto& [part, volume] : cases) {
        SCOPED_TRACE(part);
        const std::string address = fmt::format("shape{}", ++number);
        // The outer part moves the shape away from the origin, where a missing face would change
        // the sum; a face whose plane passes through the origin adds nothing.
        AddContent("models/" + address + ".yaml", fmt::format("parts: [{{at: [4, 5, 6], parts: [{{{}}}]}}]", part));
        EXPECT_NEAR(Volume(*content::Load<Mesh>(address)), volume, 0.02f);
    }
}

TEST_F(ModelsTest, VariationsKeepTheirBaseAndRecolourItsKits) {
    AddContent("models/set.yaml", R"(
kits:
  lamp: {palette: {glass: ff0000}, parts: [{box: 1, color: glass*0.5, glow: 1, morph: {Open: {at: [1, 0, 0]}}}]}
models:
  post: {shade: 0, sockets: {Top: [1, 2, 0]}, parts: [{use: lamp}]}
  tall: {extends: post, scale: 2, palette: {glass: "#2040c8"}, parts: [{box: 1, at: [3, 0, 0]}]})");
    const Asset<Mesh> mesh = content::Load<Mesh>("tall");
    // The colour 2040c8 is 32, 64, 200, and the kit halves it to 16, 32, 100. The new palette thus
    // reaches a part that came in through the base and its kit.
    EXPECT_THAT(mesh->vertices[0].color, testing::ElementsAre(16, 32, 100, 255));
    EXPECT_EQ(mesh->vertices[0].glow, 1.0f);
    // The added box is centred on 3 and reaches 3.5, which the scale of 2 makes 7.
    EXPECT_VECTOR_NEAR(mesh->bounds.max, Vector3(7, 1, 1), 1e-4);
    ASSERT_EQ(mesh->blendShapes.size(), 1u);
    EXPECT_EQ(mesh->blendShapes[0].name, "Open");
    // The first vertex is the lamp's, whose shift of 1 is doubled with the model; the last belongs
    // to the added box, which has no morph and stays still.
    EXPECT_VECTOR_NEAR(mesh->blendShapes[0].offsets.front(), Vector3(2, 0, 0), 1e-4);
    EXPECT_VECTOR_NEAR(mesh->blendShapes[0].offsets.back(), math::kZero, 1e-4);
    // The socket comes from the base as well, and its position is scaled with the rest.
    EXPECT_VECTOR_NEAR(Spawn("models/tall")->transform()->Find("Top")->position(), Vector3(2, 4, 0), 1e-4);
    // The file itself is right-handed.
    EXPECT_THAT(BytesOf("tall"), HasSubstr(R"("translation":[-2.0,4.0,0.0])"));
}

TEST_F(ModelsTest, AFinishedFileGivesTheSameTemplateAsItsRecipe) {
    // The baked file becomes a source itself, this time with no recipe beside it.
    AddContent("models/finished.glb", BytesOf("monsters/DemonBoss"));
    const Ref<SceneObject> figure = Spawn("models/finished");
    for (const Mesh::Joint& joint : content::Load<Mesh>("finished")->joints) {
        const Vector3 position = figure->transform()->Find("**/" + joint.name)->position();
        // The inverse bind matrix takes a joint's place in the model to the origin, so the result
        // is zero only if the template puts the joint where the skin expects it.
        EXPECT_VECTOR_NEAR(Vector3(joint.inverseBind * Vector4(position, 1.0f)), math::kZero, 1e-3) << joint.name;
    }
    // A figure mirrored by a second change of handedness would have its right hand on the other
    // side.
    EXPECT_GT(figure->transform()->Find("**/WeaponR")->position().x, 0.5f);
}

TEST_F(ModelsTest, MistakesNameTheFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"parts: [{box: 1, color: mauve}]", "no colour 'mauve'"},
        {"parts: [{box: 1, colour: ffffff}]", "colour"},
        {"parts: [{at: [0, 1, 0]}]", "needs a shape"},
        {"parts: [{loft: [[0, 0, 1], [0, 1, 1]]}]", "a ring is written"},
        {"parts: {Hed: [{box: 1}]}", "no bone 'Hed'"},
        {"models: {a: {extends: a}}", "extends itself"},
        {"models: {a: [{use: a}]}", "uses itself"},
        {"include: nowhere", "no file 'models/nowhere.yaml'"},
    };
    for (const auto& mistake : cases) {
        // The empty first line moves each mistake to the second, so a message that always named
        // the first would fail.
        EXPECT_THAT(ErrorOf([&] { AddContent("models/bad.yaml", std::string("\n") + mistake.first); }),
                    testing::AllOf(HasSubstr("models/bad.yaml:2"), HasSubstr(mistake.second)));
    }
}

TEST_F(ModelsTest, DamagedFilesAreRefusedByName) {
    const std::string bytes = BytesOf("heroes/apro/Skin_0");
    const auto with = [&](std::string_view text, std::string_view damage) {
        // Replaces the first occurrence, in a copy. The text must be there: otherwise `find` gives
        // `npos` and `replace` throws an error without the file's name.
        return std::string(bytes).replace(bytes.find(text), text.size(), damage);
    };
    // An empty file, half a file, then indices and names that no longer fit the rest of the model.
    // Each must end in an exception that names the file.
    for (const std::string& damaged :
         {std::string(), bytes.substr(0, bytes.size() / 2), with(R"("mesh":0)", R"("mesh":7)"),
          with(R"("bufferView":0)", R"("bufferView":9)"), with(R"("children":[1])", R"("children":[0])"),
          with(R"("POSITION")", R"("POSITIOM")"), with(R"("JOINTS_0":4)", R"("JOINTS_0":0)")}) {
        EXPECT_THAT(ErrorOf([&] { gltf::ReadModel(damaged, "models/x.glb"); }), HasSubstr("models/x.glb"));
    }
    // An intact file can be wrong too: this one holds a model and no clip.
    EXPECT_THAT(ErrorOf([&] { gltf::ReadClip(bytes, "clips/x.glb"); }),
                HasSubstr("clips/x.glb: there is no animation"));
}

TEST_F(ModelsTest, APortraitShowsTheNearSideOnAClearGround) {
    AddContent("models/pair.yaml",
               "models: {pair: [{ball: 1, at: [0, 0, 2], color: ff0000}, {ball: 1, color: 0000ff}]}");
    AddContent("portraits/pair.yaml", "{models: pair, pictures: {pair: {model: pair, size: 32, view: 0}}}");
    const Picture picture = Picture::Load(content::Require({"pictures", ".png"}, "pair").path);
    // The middle of a picture of 32 by 32. The red ball is nearer the camera and hides the blue
    // one behind it, so there is no blue here.
    EXPECT_GT(picture.at(16, 16)[0], 128);
    EXPECT_EQ(picture.at(16, 16)[2], 0);
    // The fourth channel is alpha: the corner, which neither ball covers, is fully transparent.
    EXPECT_EQ(picture.at(0, 0)[3], 0);
}

}  // namespace
