/*
 * Turns a flow into placed pieces by a randomised search that undoes its dead ends. `PlanLevel`
 * runs whole attempts on one `Planner` until one succeeds. An attempt unrolls the main path into a
 * flat run of steps, puts the first piece at the origin and recurses through `Continue`,
 * `LayFromAny` and `Lay`; branches then grow from the finished path in the same way. `m_placed`
 * and `m_blueprints` are parallel stacks that must grow and shrink together.
 */
#include "platform/levelgen/level_plan.h"

namespace {

constexpr int kAttempts = 20;
constexpr int kTriesInAttempt = 400;
// Joined pieces share an edge, and rounding may push them a hair into each other. An overlap up to
// this much on either axis does not count.
constexpr float kTouching = 0.01f;
// Indexed by `Side`. The weight divides a random rank and the lowest rank is tried first: a draw
// of 0.6 becomes 0.2 for North, 0.6 for East and 12 for South, so South is mostly a last resort.
constexpr std::array<float, 4> kSideWeights{3.0f, 1.0f, 0.05f, 1.0f};  // levels mostly run up the screen

bool Overlap(const Rect& a, const Rect& b) {
    // The smaller maximum less the larger minimum is the shared length on an axis, negative across
    // a gap. Spans of 0 to 10 and 10 to 20 share 0, so neighbours pass.
    return glm::all(glm::greaterThan(glm::min(a.max, b.max) - glm::max(a.min, b.min), Vector2(kTouching)));
}

// An empty list sets no limit.
template <class T>
bool Allows(const std::vector<T>& allowed, const T& value) {
    return allowed.empty() || std::find(allowed.begin(), allowed.end(), value) != allowed.end();
}

/// What the planner needs to know of a template.
struct Blueprint {
    struct Opening {
        Side side;
        int width;
        Vector2 position;
    };

    std::string address;
    Ref<LevelPiece> piece;
    std::vector<Opening> openings;
};

/// A doorway of a placed piece.
struct Exit {
    // Indices stay good when `m_placed` reallocates during the search, as pointers would not.
    size_t piece;
    size_t opening;
};

/// Sorts by the rank that each item was given, keeping the order of equals.
template <class T>
std::vector<T> InOrder(std::vector<std::pair<float, T>> ranked) {
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<T> items;
    items.reserve(ranked.size());
    for (const auto& [rank, item] : ranked) items.push_back(item);
    return items;
}

/// Searches depth first, and backs out of dead ends.
class Planner {
public:
    Planner(const LevelFlow& flow, RandomStream& random) : m_flow(flow), m_random(random) {}

    // Clears the stacks but keeps `m_library`, so later attempts reuse the templates that are
    // already loaded.
    bool Attempt() {
        m_placed.clear();
        m_blueprints.clear();
        m_triesLeft = kTriesInAttempt;
        const Run path = Unroll(m_flow.path);
        // `m_obstacle` is not touched here. If it is still empty after the last attempt,
        // `PlanLevel` knows that no path ever had a piece.
        if (path.empty()) return false;
        const std::vector<const Blueprint*> firsts = Candidates(*path.front());
        // With nothing placed yet, this cannot collide. Other candidates for the first piece get
        // their turn only in another attempt.
        Place(*firsts.front(), Vector2(0.0f));
        if (!Continue(path, 1)) return false;

        const size_t pathLength = m_placed.size();
        for (const LevelFlow::Branch& branch : m_flow.branches) {
            for (int made = 0, wanted = Draw(branch.count); made < wanted; ++made) {
                // Only the first `least` branches are compulsory. With a count of 1 to 3 and a
                // draw of 3, a failure of the first ends the attempt, while the second or third is
                // merely left out.
                if (!AddBranch(branch, pathLength) && made < branch.count.least) return false;
            }
        }
        for (size_t i = pathLength; i < m_placed.size(); ++i) m_placed[i].onMainPath = false;
        return true;
    }

    const std::vector<PlannedPiece>& placed() const { return m_placed; }
    /// The first piece of the step that was last found impossible.
    const std::string& obstacle() const { return m_obstacle; }

private:
    using Run = std::vector<const LevelFlow::Step*>;

    int Draw(const LevelFlow::Count& count) { return m_random.Range(count.least, count.most + 1); }

    Run Unroll(const std::vector<LevelFlow::Step>& steps) {
        Run run;
        for (const LevelFlow::Step& step : steps) {
            // Inner steps are unrolled afresh on each repetition, so a repeated group can differ
            // in length from one round to the next. A draw of 0 leaves the step out.
            for (int left = Draw(step.repeat); left > 0; --left) {
                const Run inner = step.steps.empty() ? Run{&step} : Unroll(step.steps);
                run.insert(run.end(), inner.begin(), inner.end());
            }
        }
        return run;
    }

    const Blueprint& BlueprintOf(const std::string& address) {
        // A `std::map` does not move its elements, so the pointers in `m_blueprints` survive the
        // loading of further templates.
        Blueprint& blueprint = m_library[address];
        if (blueprint.piece) return blueprint;
        blueprint = {address, LoadLevelPiece(address)};
        for (const Ref<Doorway>& doorway : blueprint.piece->doorways()) {
            // Taken relative to the piece's origin, so that adding a placed position gives the
            // doorway's place in the level.
            const Vector3 at = blueprint.piece->transform()->InverseTransformPoint(doorway->transform()->position());
            blueprint.openings.push_back({doorway->side, doorway->width, {at.x, at.z}});
        }
        return blueprint;
    }

    /// Shuffled, with those that the level has least of first.
    std::vector<const Blueprint*> Candidates(const LevelFlow::Step& step) {
        std::vector<std::pair<float, const Blueprint*>> ranked;
        for (const std::string& address : step.pieces) {
            const Blueprint* blueprint = &BlueprintOf(address);
            const auto uses = std::count(m_blueprints.begin(), m_blueprints.end(), blueprint);
            // Draws of 0.9 for an unused template and 0.2 for one used once rank them 0.9 and 1.2:
            // the draw decides between equal counts only.
            ranked.emplace_back(static_cast<float>(uses) + m_random.Value(), blueprint);
        }
        return InOrder(std::move(ranked));
    }

    std::vector<Exit> FreeExits(const std::vector<size_t>& pieces, const std::vector<Side>& sides) {
        std::vector<std::pair<float, Exit>> ranked;
        for (const size_t piece : pieces) {
            for (size_t i = 0; i < m_placed[piece].open.size(); ++i) {
                const Side side = m_blueprints[piece]->openings[i].side;
                if (m_placed[piece].open[i] || !Allows(sides, side)) continue;
                ranked.emplace_back(m_random.Value() / kSideWeights[static_cast<size_t>(side)], Exit{piece, i});
            }
        }
        return InOrder(std::move(ranked));
    }

    bool Place(const Blueprint& blueprint, Vector2 position) {
        const Rect local = blueprint.piece->footprint();
        const Rect footprint{local.min + position, local.max + position};
        for (const PlannedPiece& other : m_placed) {
            if (Overlap(other.footprint, footprint)) return false;
        }
        m_placed.push_back({blueprint.piece, position, footprint, std::vector<bool>(blueprint.openings.size())});
        m_blueprints.push_back(&blueprint);
        return true;
    }

    /// Lays the run from `next` on, setting out from the piece placed last.
    bool Continue(const Run& run, size_t next) {
        if (next == run.size()) return true;
        // Only the piece placed last is asked for exits, so a run never forks. The sides come from
        // the step just laid, not from the one to come.
        return LayFromAny(FreeExits({m_placed.size() - 1}, run[next - 1]->leaveBy), run, next);
    }

    bool LayFromAny(const std::vector<Exit>& exits, const Run& run, size_t next) {
        m_obstacle = run[next]->pieces.front();
        for (const Exit& exit : exits) {
            for (const Blueprint* blueprint : Candidates(*run[next])) {
                if (Lay(exit, *blueprint, run, next)) return true;
            }
        }
        return false;
    }

    bool Lay(const Exit& exit, const Blueprint& blueprint, const Run& run, size_t next) {
        const Blueprint::Opening& from = m_blueprints[exit.piece]->openings[exit.opening];
        for (size_t i = 0; i < blueprint.openings.size(); ++i) {
            const Blueprint::Opening& to = blueprint.openings[i];
            // The order of the tests matters: only an opening that faces the exit and has its
            // width costs a try. Once the budget is spent the counter stays negative, all further
            // openings are skipped and the recursion unwinds.
            if (to.side != Opposite(from.side) || to.width != from.width || --m_triesLeft < 0) continue;
            // Makes the two openings coincide. From a piece at (0, 20) with its exit at (0, 10),
            // an opening at (0, -10) puts the new piece at (0, 40).
            if (!Place(blueprint, m_placed[exit.piece].position + from.position - to.position)) continue;

            m_placed.back().open[i] = true;
            m_placed[exit.piece].open[exit.opening] = true;
            if (Continue(run, next + 1)) return true;
            // The calls further down have already removed their own pieces, so the top of both
            // stacks is the piece placed here.
            m_placed[exit.piece].open[exit.opening] = false;
            m_placed.pop_back();
            m_blueprints.pop_back();
        }
        return false;
    }

    bool AddBranch(const LevelFlow::Branch& branch, size_t pathLength) {
        const Run run = Unroll(branch.path);
        // A branch that unrolls to nothing counts as made.
        if (run.empty()) return true;
        std::vector<size_t> hosts;
        for (size_t i = 0; i < pathLength; ++i) {
            if (Allows(branch.from, m_blueprints[i]->address)) hosts.push_back(i);
        }
        // Each branch has a budget of its own, whatever the main path or earlier branches used up.
        m_triesLeft = kTriesInAttempt;
        // A branch may leave its host by any side, as the empty list allows. It enters here and
        // not through `Continue`, because step 0 has no step before it and the host need not be
        // the last piece.
        return LayFromAny(FreeExits(hosts, {}), run, 0);
    }

    const LevelFlow& m_flow;
    RandomStream& m_random;
    std::map<std::string, Blueprint> m_library;
    std::vector<PlannedPiece> m_placed;
    std::vector<const Blueprint*> m_blueprints;  // one for each placed piece
    std::string m_obstacle;
    int m_triesLeft = 0;
};

}  // namespace

Ref<LevelPiece> LoadLevelPiece(std::string_view address) {
    const Ref<SceneObject> root = content::LoadTemplate(address);
    const Ref<LevelPiece> piece = root->GetComponent<LevelPiece>();
    if (!piece) throw ContentError(root->source(), "a flow uses this template, which has no LevelPiece");
    return piece;
}

std::vector<PlannedPiece> PlanLevel(const LevelFlow& flow, RandomStream& random) {
    Planner planner(flow, random);
    // The random stream runs on from one attempt to the next, so a new attempt does not simply
    // repeat the last one's draws.
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        if (planner.Attempt()) return planner.placed();
    }
    if (planner.obstacle().empty()) throw ContentError(flow.source, "the flow's path has no piece");
    throw ContentError(flow.source, fmt::format("the flow cannot be laid out: {} attempts found no place for '{}'",
                                                kAttempts, planner.obstacle()));
}
