/*
 * Checks the gauges and the parts that join two figures, on small scenes written as YAML. The
 * gauge test sets values and reads back the size, fill, label and place on the screen. The figure
 * test spawns a pair from a template, lets the link between their hands settle, and then looks at
 * the hand target and at whose bones carry the borrowed skin.
 */
#include "heroes/display/figure_parts.h"
#include "heroes/display/gauges.h"
#include "platform/animation/limb_solver.h"
#include "platform/input/input.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "support/game_test.h"

namespace {

using Display = GameTest;

TEST_F(Display, TheGaugesFill) {
    Build("{tag: MainCamera, position: [0, 0, -10], components: {Camera: {}}}");
    const Ref<SceneObject> bar = Build(R"(
        rect: {size: [10, 10]}
        components:
          Image: {}
          HpBar: {BackImage: ., m_imageHp: ./Fill, Hptext: ./Label, m_Tr: .}
          CastGauge: {fill: ./Fill}
        children:
          - {name: Fill, rect: {size: [10, 10]}, components: {Image: {}}}
          - {name: Label, components: {Text: {}}})");
    const Ref<Image> fill = scene::Find("Fill")->GetComponent<Image>();
    bar->GetComponent<HpBar>()->Init(40, 200, 20, true);
    bar->GetComponent<HpBar>()->SetHp(12.9f, 100);
    // The fill is smaller than the 200 by 20 bar given to `Init`: 10 less in width and 2 less in
    // height.
    EXPECT_EQ(fill->rectTransform()->size(), Vector2(190, 18));
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.129f);
    // The fill keeps the fraction, 12.9 / 100 = 0.129, while the label cuts it off and shows 12,
    // not 13.
    EXPECT_EQ(bar->GetComponentInChildren<Text>()->text(), "12/100");

    const Ref<CastGauge> gauge = bar->GetComponent<CastGauge>();
    gauge->InitGauage();
    Step();
    // `ShowCastGauage` moves the gauge on at each call and returns how full it is. At 0.5 a second
    // it takes 1 / 0.5 = 2 seconds, and only one frame has passed before, so the clock itself can
    // be compared with 2.
    ASSERT_TRUE(StepUntil([&] { return gauge->ShowCastGauage(math::kZero, 0.5f) >= 1; }));
    EXPECT_NEAR(Clock::time(), 2, 0.05);
    gauge->ShowCastGauage(math::kRight, 0.5f);
    // The depth is dropped, so only the place across the screen counts.
    EXPECT_VECTOR_NEAR(Vector3(Vector2(gauge->_position()), 0), Vector3(540, 960, 0), 0.5);
}

TEST_F(Display, AFigureTakesAnotherSkinAndAHandLinkSettlesBetweenTwoHands) {
    AddContent("templates/pair.yaml", R"(
        children:
          - name: Him
            extends: models/heroes/apro/Skin_0
            components: {LimbSolver: {hand: ./**/HandL, weight: 0}, SkinnedMeshUpdater: {sourceRenderer: ../Her}}
          - name: Her
            extends: models/heroes/aisha/AishaSkin_0
            position: [-2, 0, 0]
            components: {BodySolver: {hand: ./**/HandR, spine: ./**/Chest, weight: 0}}
          - {name: Link, components: {HandMove: {bipedIK: ../Her, player: ../Him, rightHandTarget: ., crossFade: 0.5}}})");
    Spawn("pair");
    const Ref<SceneObject> him = scene::Find("Him");
    const Ref<BodySolver> her = scene::Find("Her")->GetComponent<BodySolver>();
    input::SetKey(Key::Space, true);
    // One second is twice the link's `crossFade` of 0.5, so the blend is over when the hands are
    // measured.
    StepSeconds(1);

    const Vector3 between = (her->hand()->position() + him->GetComponent<LimbSolver>()->hand()->position()) / 2.0f;
    EXPECT_VECTOR_NEAR(her->target()->position(), between, 0.01);
    const Ref<SkinnedMeshRenderer> skin = him->GetComponent<SkinnedMeshRenderer>();
    EXPECT_EQ(skin->sharedMesh(), her->GetComponent<SkinnedMeshRenderer>()->sharedMesh());
    // He shares her mesh but must keep bones of his own. Bones left under her would make his skin
    // follow her movements.
    for (const Ref<Transform>& bone : skin->bones()) EXPECT_TRUE(bone->IsChildOf(him->transform()));
}

}  // namespace
