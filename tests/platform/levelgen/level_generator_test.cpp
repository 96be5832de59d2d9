/*
 * Plans and builds levels from flows and checks that they hold together. The cheap tests call
 * PlanLevel alone, over many seeds, and compare doorways and footprints as plain geometry. The
 * slower ones let a LevelGenerator build a floor, then ask the navigation for paths and walk an
 * agent along them. Others follow the generator's status, the order of an authored path, the
 * backdrop around a floor and the failure of a flow that cannot be laid out.
 */
#include "platform/levelgen/level_generator.h"

#include "platform/content/document.h"
#include "platform/levelgen/level_plan.h"
#include "platform/navigation/nav_agent.h"
#include "support/game_test.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Records that Start has run, so that a test can tell whether a level was reported complete too
// early.
class StartWitness : public Component {
public:
    bool started = false;

private:
    void Start() override { started = true; }
};

class LevelGeneratorTest : public GameTest {
protected:
    static std::vector<std::string> ShippedFlows() {
        std::vector<std::string> flows = content::Addresses(LevelFlow::kKind);
        // Abstract flows serve only as a base for others and cannot be planned on their own, so
        // they are dropped. A flow that does not mention the key counts as usable.
        std::erase_if(flows, [](const std::string& address) {
            return content::ReadDocument(content::Require(LevelFlow::kKind, address)).Get("abstract", false);
        });
        return flows;
    }

    static Ref<LevelGenerator> GeneratorOf(std::string_view flow) {
        const auto generator = Spawn("levels/generator")->GetComponent<LevelGenerator>();
        // The flow is set before the caller starts Generate, which reads it.
        generator->flow(content::Load<LevelFlow>(flow));
        return generator;
    }

    /// The pieces that can be reached from the first through doorways that are open on both sides.
    static size_t CountJoined(const std::vector<PlannedPiece>& plan) {
        // Doorways meet where their positions are equal as floats, with no tolerance, so pieces
        // must be placed without rounding errors.
        std::multimap<std::pair<float, float>, size_t> piecesAt;
        std::vector<std::vector<std::pair<float, float>>> doors(plan.size());
        for (size_t piece = 0; piece < plan.size(); ++piece) {
            const auto doorways = plan[piece].original->doorways();
            for (size_t i = 0; i < doorways.size(); ++i) {
                // Closed doorways lead nowhere and are left out, which also lets them face a wall
                // or nothing.
                if (!plan[piece].open[i]) continue;
                const Vector3 at = doorways[i]->transform()->position();
                // The doorway's position belongs to the unplaced original, so the piece's offset
                // is added. The plan is flat: its y is the world's z.
                doors[piece].emplace_back(at.x + plan[piece].position.x, at.z + plan[piece].position.y);
                piecesAt.emplace(doors[piece].back(), piece);
            }
        }
        // Serves as both the queue and the set of visited pieces. It grows while it is walked, so
        // the loop goes by index, as iterators would not survive the growth.
        std::vector<size_t> reached{0};
        for (size_t next = 0; next < reached.size(); ++next) {
            for (const auto& door : doors[reached[next]]) {
                // An open doorway must meet exactly one other. One alone opens into nothing and
                // three would be a muddle, so either makes the whole count 0, which never equals
                // the size of a plan with pieces.
                if (piecesAt.count(door) != 2) return 0;
                for (auto [at, end] = piecesAt.equal_range(door); at != end; ++at) {
                    // The two entries include the piece that is being left, which has been reached
                    // already and is skipped.
                    if (std::ranges::count(reached, at->second) == 0) reached.push_back(at->second);
                }
            }
        }
        return reached.size();
    }
};

TEST_F(LevelGeneratorTest, EveryFlowIsJoinedAndFreeOfOverlapsForAThousandSeeds) {
    ASSERT_GE(ShippedFlows().size(), 4u);
    for (const std::string& address : ShippedFlows()) {
        const Asset<LevelFlow> flow = content::Load<LevelFlow>(address);
        for (int seed = 0; seed < 1000; ++seed) {
            // Seeded anew for each plan, so that a failure can be repeated from the seed in its
            // message.
            RandomStream random(seed);
            const std::vector<PlannedPiece> plan = PlanLevel(*flow, random);
            ASSERT_EQ(CountJoined(plan), plan.size()) << address << " with seed " << seed;
            for (size_t a = 0; a < plan.size(); ++a) {
                for (size_t b = 0; b < a; ++b) {
                    // The extent that both footprints share along each axis. They overlap only if
                    // both are positive: pieces from 0 to 10 and from 10 to 20 share 0 and merely
                    // touch, which is allowed.
                    const Vector2 shared = glm::min(plan[a].footprint.max, plan[b].footprint.max) -
                                           glm::max(plan[a].footprint.min, plan[b].footprint.min);
                    ASSERT_LE(std::min(shared.x, shared.y), 0.0f) << address << " with seed " << seed;
                }
            }
        }
    }
}

// A kit changes nothing of a layout's ground, so a few whole floors walk through every layout.
TEST_F(LevelGeneratorTest, EveryOpenDoorwayAndMarkOfAFloorCanBeWalkedToAndNoClosedOne) {
    for (const char* flow : {"cemetery", "caves", "mine", "crypt"}) {
        const auto generator = GeneratorOf(flow);
        generator->Generate();
        const Level& level = generator->level();
        ASSERT_GE(level.branchPieces.size(), 2u);

        for (const Ref<Doorway>& doorway : level.root->GetComponentsInChildren<Doorway>()) {
            const Vector3 at = doorway->transform()->position();
            // Paths start at the origin, so the floor must have walkable ground there.
            const NavPath path = navigation::FindPath({}, at);
            ASSERT_FALSE(path.corners.empty());
            // A path to a place that cannot be reached ends at some other point, so the distance
            // from its last corner tells whether the way is open. This must agree with the doorway
            // in both directions.
            EXPECT_EQ(glm::distance(path.corners.back(), at) < 0.1f, doorway->isOpen()) << doorway->object()->path();
        }
        for (const Ref<Transform>& mark : level.root->GetComponentsInChildren<Transform>()) {
            // Only exits, treasures and the children of a Spawns object are marks. Other
            // transforms may be walls or decoration, which nobody can stand on.
            if (mark->name() != "Exit" && mark->name() != "Treasure" && mark->parent()->name() != "Spawns") continue;
            EXPECT_VECTOR_NEAR(navigation::FindPath({}, mark->position()).corners.back(), mark->position(), 0.01)
                << mark->object()->path();
        }
        const auto runner = Build("components: {NavAgent: {speed: 7}}")->GetComponent<NavAgent>();
        const Vector3 exit = level.mainPath.back()->transform()->Find("Exit")->position();
        runner->SetDestination(exit);
        // Allows the time of the walk at full speed and half a second more: 70 metres at 7 per
        // second may take 10.5 seconds. An agent that stalls or strays runs out of time.
        EXPECT_TRUE(StepUntil([&] { return !runner->hasPath(); }, runner->remainingDistance() / 7 + 0.5f)) << flow;
        EXPECT_VECTOR_NEAR(runner->transform()->position(), exit, 0.02);
        // Removed at once rather than at the end of a frame, so that the next flow's floor is not
        // built among the remains of this one.
        DestroyImmediate(runner->object());
        DestroyImmediate(generator->object());
    }
}

// Whole metres lie on the edges of polygons and tiles, where a line through the polygons is ambiguous.
TEST_F(LevelGeneratorTest, AnAgentNeverStallsBetweenWholeMetres) {
    const auto generator = GeneratorOf("cemetery");
    generator->Generate();
    const auto runner = Build("components: {NavAgent: {speed: 7}}")->GetComponent<NavAgent>();
    const auto& pieces = generator->level().mainPath;
    for (int walk = 0; walk < 150; ++walk) {
        const Vector3 middle = pieces[Random().Range(0, 4)]->transform()->position();
        // Adds whole metres to the middle of a piece, and even ones along x, to land on the
        // ambiguous edges as often as possible.
        runner->SetDestination(middle + Vector3(Random().Range(-2, 3) * 2, 0, Random().Range(-4, 5)));
        ASSERT_TRUE(
            StepUntil([&] { return runner->remainingDistance() < 0.02f; }, runner->remainingDistance() / 7 + 1.0f))
            << "walk " << walk;
    }
}

TEST_F(LevelGeneratorTest, AnAuthoredStageKeepsItsOrderAndCompletesOnceItsPiecesHaveStarted) {
    Register<StartWitness>();
    // The shipped room gains a witness, so that the test can ask about a piece that the flow
    // itself picks.
    AddContent("templates/ambush.yaml", "{extends: levels/mine/room_ruin, components: {StartWitness: {}}}");
    AddContent("levels/flows/stage.yaml", R"(
extends: floor
with: {kit: mine}
path: [start, {pick: ambush, leaveBy: East}, {pick: corridors, repeat: 2}, levels/mine/boss_arena]
branches: []
)");
    const auto generator = GeneratorOf("stage");
    std::vector<GenerationStatus> heard;
    generator->statusChanged.Subscribe(Unowned([&](LevelGenerator& source, GenerationStatus status) {
        heard.push_back(status);
        // Checked inside the handler, at the very moment of the report. A check after the steps
        // would pass even if Start had come later.
        if (status == GenerationStatus::Complete) EXPECT_TRUE(source.GetComponentInChildren<StartWitness>()->started);
    }));
    generator->Generate();
    Step(3);

    using enum GenerationStatus;
    EXPECT_THAT(heard, ElementsAre(Planning, Building, PostProcessing, Complete));
    std::vector<std::string> names;
    for (const auto& piece : generator->level().mainPath) names.push_back(piece->name());
    // The four entries give five pieces, as the corridors are repeated. The first of these turns
    // east because the ambush must be left by that side.
    EXPECT_THAT(names, ElementsAre(HasSubstr("start"), HasSubstr("ambush"), HasSubstr("turn_east"),
                                   HasSubstr("corridor"), HasSubstr("boss_arena")));
}

TEST_F(LevelGeneratorTest, TheBackdropLeavesNoGapAroundAFloorAndNeverCoversIt) {
    const Asset<LevelFlow> flow = content::Load<LevelFlow>("caves");
    RandomStream random(7);
    const std::vector<PlannedPiece> plan = PlanLevel(*flow, random);
    // The backdrop is planned around the finished floor and goes on with the same random stream.
    // Both are then pooled, so that one count covers gaps and overlaps alike.
    std::vector<PlannedPiece> all = PlanBackdrop(*flow, plan, random);
    all.insert(all.end(), plan.begin(), plan.end());
    for (int sample = 0; sample < 2000; ++sample) {
        // Goes through the pieces in turn, so that each part of the floor gets its share of the
        // samples.
        const Rect& near = plan[sample % plan.size()].footprint;
        // Rounding down and adding a half puts the point in the middle of a square metre, away
        // from edges on whole metres, where two neighbours might both claim it. The margins reach
        // beyond the piece into the backdrop.
        const Vector2 point = glm::floor(Vector2(random.Range(near.min.x - 7, near.max.x + 7),
                                                 random.Range(near.min.y - 8, near.max.y + 15))) +
                              0.5f;
        // A count of 0 would be a gap and 2 an overlap.
        ASSERT_EQ(std::ranges::count_if(all, [&](const auto& piece) { return piece.footprint.Contains(point); }), 1);
    }
}

TEST_F(LevelGeneratorTest, AnImpossibleFlowFailsWithItsName) {
    AddContent("levels/flows/blind_alley.yaml",
               "path: [levels/crypt/start, levels/crypt/exit, levels/crypt/room_hall]");
    const auto generator = GeneratorOf("blind_alley");
    generator->Generate();
    Step(3);
    // The failure is a status and a logged error that names the flow's file, not an exception, and
    // no half-built level is left behind.
    EXPECT_EQ(generator->status(), GenerationStatus::Failed);
    EXPECT_FALSE(generator->level().root);
    ExpectError("levels/flows/blind_alley.yaml");
}

}  // namespace
