/*
 * Builds objects from YAML written in the tests and checks how templates extend, nest, clone,
 * refer to each other and fail. The fixture registers a component with many kinds of field and
 * adds a template named base, on which most of the later YAML rests. Loads finish only when the
 * test steps the game, so checks made before and after Step see different states. The error cases
 * compare the message with its file and line, and the object count shows that a failed build is
 * undone.
 */
#include "platform/core/files.h"
#include "support/game_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Carries a number, an enumeration, a curve, a reference, a list of structures and an event, so
// that one component exercises how each of them is read, copied and reported when wrong.
class Gadget : public Component {
public:
    enum class Mode { Off, On };

    struct Part {
        // Required makes a part without a target an error, where the Optional fields of Gadget
        // keep their defaults.
        static void Describe(Schema<Part>& schema) { schema.Required("target", &Part::target); }
        Ref<Transform> target;
    };

    static void Describe(Schema<Gadget>& schema) {
        schema.Optional("power", &Gadget::power);
        schema.Optional("mode", &Gadget::mode);
        schema.Optional("curve", &Gadget::curve);
        schema.Optional("other", &Gadget::other);
        schema.Optional("parts", &Gadget::parts);
        schema.Optional("used", &Gadget::used);
        schema.Command("Add", &Gadget::Add);
        schema.Command("Drain", &Gadget::Drain);
    }

    void Add(int amount) { power += amount; }
    // Waits a frame before it clears the power, so a caller sees the change only after a Step, and
    // only if the event really ran it as a routine.
    Routine Drain() {
        co_await Wait::NextFrame();
        power = 0;
    }

    int power = 1;
    // Not described to the schema, so only Awake sets it. It shows that the fields were filled
    // before Awake ran, and it stays 0 on an object that never woke.
    int powerAtAwake = 0;
    Mode mode = Mode::Off;
    Curve curve;
    Ref<Gadget> other;
    std::vector<Part> parts;
    SceneEvent used;

private:
    void Awake() override { powerAtAwake = power; }
};

class Templates : public GameTest {
protected:
    Templates() {
        Register<Gadget>();
        // The paths that start with '/' must lead to the root of each copy of this template, even
        // when it is nested in another file. The label is used both as a child's name and inside a
        // path, so the two must be filled in with the same value.
        AddContent("templates/base.yaml", R"(
params: {power: 5, label: Lamp}
components:
  Gadget: {power: $power, mode: On, curve: {0: 1, 1: 2}}
children:
  - name: Arm
    children: [{name: Hand, components: {Gadget: {other: /, parts: [{target: "/${label}"}]}}}]
  - name: $label
  - name: Spare)");
    }
};

TEST_F(Templates, ExtendAndNest) {
    const Ref<SceneObject> room = Build(R"(
children:
  - name: Thing
    extends: base
    with: {power: 9}
    components:
      Gadget: {curve: {0.5: 7}, other: /Second}
    children:
      - {name: ./**/Hand, position: [0, 2, 0]}
      - {name: Arm/Hand/Ring}
      - {name: Spare, remove: true}
  - {name: Second, extends: base})");
    const Ref<Transform> thing = room->transform()->Find("Thing");
    const Ref<Gadget> gadget = thing->GetComponent<Gadget>();
    // The parameter given by 'with' replaces the default of 5 before Awake. Second gives none and
    // so keeps 5.
    EXPECT_EQ(gadget->powerAtAwake, 9);
    EXPECT_EQ(gadget->mode, Gadget::Mode::On);
    // The new curve replaces the inherited one whole. Its single key gives 7 at all times, whereas
    // merged curves would still have the key at 0 with the value 1.
    EXPECT_EQ(gadget->curve.Evaluate(0), 7);
    EXPECT_EQ(gadget->other->name(), "Second");
    EXPECT_EQ(gadget->other->power, 5);
    EXPECT_EQ(thing->Find("**/Ring")->position(), Vector3(0, 2, 0));
    EXPECT_FALSE(thing->Find("Spare"));
    // A path from '/' starts at the root of the file that it is written in.
    const Ref<Gadget> hand = thing->Find("Arm/Hand")->GetComponent<Gadget>();
    EXPECT_EQ(hand->other, gadget);
    EXPECT_EQ(hand->parts.at(0).target, thing->Find("Lamp"));
}

TEST_F(Templates, ACloneHasCurrentValuesAndItsOwnReferences) {
    const Ref<SceneObject> room = Build(R"(
components: {Gadget: }
children:
  - name: Thing
    extends: base
    components:
      Gadget:
        other: ..
        used: [{call: Add}, {call: Gadget.Add, with: 100}, {target: ./Lamp, call: SetActive, with: false}, {target: /, call: Drain}])");
    const Ref<Gadget> original = room->transform()->Find("Thing")->GetComponent<Gadget>();
    original->power = 20;
    // Changed after the build, so the clone can only have 20 from the live object, not from the
    // template.
    const Ref<Gadget> clone = Instantiate(original, {.parent = original->transform(), .position = Vector3(1, 2, 3)});
    EXPECT_EQ(clone->powerAtAwake, 20);
    // A reference that leads out of the copied object is kept as it is, while one that leads
    // inside, such as the target below, moves to the clone's own child.
    EXPECT_EQ(clone->other, original->other);
    EXPECT_EQ(clone->transform()->Find("Arm/Hand")->GetComponent<Gadget>()->parts.at(0).target,
              clone->transform()->Find("Lamp"));

    clone->used.Invoke(3);
    Step();
    // The first Add takes the event's argument and the second its own 'with': 20 + 3 + 100 = 123.
    // The original keeps 20, as the clone's event calls the clone.
    EXPECT_EQ(clone->power, 123);
    EXPECT_EQ(original->power, 20);
    // The Drain target '/' is the root of the room, which the clone shares with the original. Its
    // power falls from 1 to 0 in the Step.
    EXPECT_EQ(clone->other->power, 0);
    EXPECT_FALSE(clone->transform()->Find("Lamp")->object()->activeSelf());
}

TEST_F(Templates, AnotherTemplateIsReferredToDormant) {
    const Ref<Gadget> other = Build("components: {Gadget: {other: base}}")->GetComponent<Gadget>()->other;
    // The reference leads to the template itself, which has not woken and is not found among the
    // scene's components. Only an instance of it wakes.
    EXPECT_EQ(other->powerAtAwake, 0);
    EXPECT_EQ(scene::FindComponents<Gadget>().size(), 1u);
    EXPECT_EQ(Instantiate(other)->powerAtAwake, 5);
}

TEST_F(Templates, BadContentIsNamedWithFileAndLineAndLeavesNothingBehind) {
    AddContent("templates/hen.yaml", "extends: egg");
    AddContent("templates/egg.yaml", "\nchildren: [{extends: hen}]");
    const std::pair<const char*, const char*> cases[] = {
        {"components:\n  Gizmo: {}", "test.yaml:2: there is no component 'Gizmo'"},
        {"components:\n  Gadget:\n    powr: 1", "test.yaml:3: Gadget has no field 'powr'"},
        {"components: {Gadget: {power: 1.5}}", "test.yaml:1: expected a whole number, not '1.5'"},
        {"components: {Gadget: {mode: Maybe}}", "test.yaml:1: 'Maybe' is no Gadget::Mode"},
        {"components: {Gadget: {parts: [{}]}}", "test.yaml:1: Gadget::Part needs 'target'"},
        {"components: {Gadget: {other: ./Gone}}", "test.yaml:1: there is nothing at './Gone'"},
        {"components: {Gadget: {other: ./A}}\nchildren: [{name: A}]", "test.yaml:1: './A' has no Gadget"},
        {"components: {Gadget: {other: gone}}", "test.yaml:1: there is no templates/gone"},
        {"components: {Gadget: {used: [{call: Fly}]}}", "has the command 'Fly'"},
        {"components: {Gadget: {used: [{call: Add, with: x}]}}", "expected a whole number"},
        {"name: a\nname: b", "test.yaml:2: the key 'name' stands twice"},
        {"name: a\n  b: [", "test.yaml:2"},
        {"postion: [1, 2, 3]", "test.yaml:1: unknown key 'postion'"},
        {"position: [1, 2]", "test.yaml:1: expected 3 values, not 2"},
        {"layer: Sky", "test.yaml:1: there is no layer 'Sky'"},
        {"extends: ../project", "test.yaml:1: there is no templates/../project to extend"},
        {"extends: hen", "templates/egg.yaml:2: 'hen' extends itself"},
        {"extends: base\nwith: {colour: red}", "test.yaml:2: templates/base.yaml has no parameter 'colour'"},
        {"extends: base\nchildren: [{name: Leg/Foot}]", "test.yaml:2: there is no 'Leg'"},
    };
    const size_t objects = scene::statistics().objects;
    for (const auto& [yaml, error] : cases) EXPECT_THAT(ErrorOf([yaml = yaml] { Build(yaml); }), HasSubstr(error));
    // Some cases fail after part of the tree has been described, yet no object may remain.
    EXPECT_EQ(scene::statistics().objects, objects);
}

TEST_F(Templates, AMissingOrDamagedFileFailsItsLoadAndTheSceneStays) {
    const TemporaryFolder damaged;
    // The text breaks off inside the list of children, as in a file that was only partly written.
    files::Write(damaged.path() / "scenes/Torn.json", R"({"files": ["a"], "root": [0, 1, {"children": [)");
    content::Overlay(damaged.path());
    const Ref<SceneObject> standing = scene::Create("standing");

    LoadScene("Torn");
    ExpectError("scenes/Torn.json: the file is damaged");
    EXPECT_TRUE(standing);

    const auto load = content::LoadAsync<SceneObject>("gone");
    // Even a load that is bound to fail reports so only at the next Step.
    EXPECT_FALSE(load.IsDone());
    Step();
    ExpectError("templates/gone: there is no such file");
    EXPECT_EQ(load.status(), OperationStatus::Failed);
}

TEST_F(Templates, ScenesAreAddedAndUnloadedAndTheLastSingleLoadWins) {
    for (const std::string name : {"A", "B", "C"})
        AddContent("scenes/" + name + ".yaml", "children: [{name: In" + name + "}]");
    const auto replaced = scene::Load("A");
    scene::Load("B");
    const auto added = scene::Load("C", LoadMode::Additive);
    Step();
    // B was asked for before A had begun to show, so A fails. The additive load of C replaces
    // nothing and survives beside B.
    EXPECT_EQ(replaced.status(), OperationStatus::Failed);
    EXPECT_EQ(scene::Active().name(), "B");
    EXPECT_TRUE(!scene::Find("InA") && scene::Find("InB") && scene::Find("InC"));
    scene::Unload(added.result());
    Step();
    EXPECT_TRUE(scene::Find("InB") && !scene::Find("InC"));
}

}  // namespace
