/*
 * Checks how templates written as JSON become object trees, and how scenes built from them replace
 * one another. The tests share the "Boat" template, whose probes refer to each other and to a
 * generated child, so the journal and the handles show whether references were resolved before the
 * hooks ran. Nesting, cloning, faulty definitions and gradual loading build on the same mechanism.
 */
#include "engine/core/Scenes.h"
#include "tests/engine/core/Probe.h"

namespace wb {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Templates : public test::HeadlessTest {
protected:
    // "Mast" is looked up from the object that holds the probe, while "/" leads back to the root
    // of the template. "Wake" is not among the children: the root's probe generates it while the
    // tree is built, and "marks" can still name it.
    void OnLaunched() override {
        Probe::journal.clear();
        Template::Define("Boat", R"({
            "tag": "Floats",
            "components": [{"type": "Probe", "number": 1, "partner": "Mast", "generates": "Wake", "marks": ["Wake"]}],
            "children": [{"name": "Mast", "position": [0, 2, 0], "components": [{"type": "Probe", "partner": "/"}]}]
        })");
    }
};

TEST_F(Templates, HooksRunOnceTheWholeTreeStandsWithItsReferences) {
    Object& boat = Template("Boat").Instantiate({5, 0, 0}, Quat());
    // All the created hooks come before the first enabled one, parent before child. Wake carries
    // no probe and so leaves no line.
    EXPECT_THAT(Probe::TakeJournal(), ElementsAre("Boat created", "Mast created", "Boat enabled", "Mast enabled"));
    const Probe& probe = *boat.Get<Probe>();
    EXPECT_TRUE(probe.hadPartnerWhenCreated);
    EXPECT_EQ(probe.partner->Owner().Position(), Vec3(5, 2, 0));
    EXPECT_EQ(probe.partner->partner, &probe);
    EXPECT_EQ(probe.marks.at(0), boat.Find("Wake"));
}

TEST_F(Templates, ANestedTemplateIsChangedInPlace) {
    // The second entry changes its copy of Boat: the components and children it names are matched
    // with those already there, and Flag is added. Here "/Boat" starts at the root of Fleet, while
    // the "/" written inside Boat still means that boat's own root.
    Object& fleet = Template::Define("Fleet", R"({"children": [
        {"template": "Boat"},
        {"template": "Boat", "name": "Flagship", "components": [{"type": "Probe", "number": 2, "marks": ["/Boat"]}],
         "children": [{"name": "Mast", "active": false}, {"name": "Flag"}]}
    ]})")
                        .Instantiate();

    const Object& flagship = *fleet.Find("Flagship");
    ASSERT_EQ(flagship.All<Probe>().size(), 1u);
    EXPECT_EQ(flagship.Tag(), "Floats");
    EXPECT_EQ(flagship.Get<Probe>()->number, 2);
    EXPECT_EQ(flagship.Get<Probe>()->marks.at(0), fleet.Find("Boat"));
    EXPECT_EQ(flagship.Get<Probe>()->partner->partner, flagship.Get<Probe>());
    // Mast, the generated Wake and the added Flag.
    EXPECT_EQ(flagship.ChildCount(), 3);
    EXPECT_FALSE(flagship.Find("Mast")->IsActive());
}

TEST_F(Templates, ACloneHasTheLiveValuesAndRefersToItsOwnTree) {
    Object& harbour = Object::Create("Harbour");
    Object& boat = Template("Boat").Instantiate();
    boat.Get<Probe>()->number = 9;
    boat.Get<Probe>()->marks.emplace_back(harbour);

    const Object& clone = boat.Clone(&harbour);
    const Probe& probe = *clone.Get<Probe>();
    EXPECT_EQ(probe.number, 9);
    // Mast and Wake: copying a probe whose "generates" is set does not add a second Wake.
    EXPECT_EQ(clone.ChildCount(), 2);
    EXPECT_EQ(&probe.partner->Owner(), clone.Find("Mast"));
    // A handle into the copied tree is redirected to the copy, while one that points outside it,
    // here to the harbour, keeps its target.
    EXPECT_THAT(probe.marks, ElementsAre(clone.Find("Wake"), &harbour));
}

TEST_F(Templates, AMistakeIsReportedWithItsPlaceAndLeavesNothingBehind) {
    const std::map<std::string, std::string> mistakes{
        {R"({"children": [{"name": "A", "postion": [0, 0, 0]}]})", R"(Bad.json, Bad/A, "postion": unknown key)"},
        {R"({"components": [{"type": "Porbe"}]})", R"(no component type is registered as "Porbe")"},
        {R"({"components": [{"type": "Probe", "number": "1"}]})", R"(Bad, Probe, "number": expected a whole number)"},
        {R"({"components": [{"type": "Probe", "partner": "B"}]})", R"("partner": there is no object at "B")"},
        {R"({"children": [{"template": "Nowhere"}]})", R"(there is no template "Nowhere")"},
        {R"({"children": [{"template": "Bad"}]})", "the template contains itself"},
        {"{\n\"name\" 1}", "line 2"},
    };
    for (const auto& mistake : mistakes) {
        // Defining and instantiating share one lambda, so the error may come from either. Each
        // round defines "Bad" anew.
        EXPECT_THAT([&] { Template::Define("Bad", mistake.first).Instantiate(); },
                    testing::ThrowsMessage<TemplateError>(HasSubstr(mistake.second)));
    }
    EXPECT_TRUE(Object::TopLevel().empty());
    EXPECT_TRUE(Probe::journal.empty());
}

TEST_F(Templates, ASceneIsBuiltOutOfSightAndReplacesAllButTheKeptObjects) {
    Template::Define("Scenes/Sea", R"({"children": [
        {"name": "a", "components": [{"type": "Probe", "partner": "/b"}]},
        {"name": "b", "components": [{"type": "Probe"}]}
    ]})");
    const Handle<Object> old = Object::Create("old"), kept = Object::Create("kept");
    kept->KeepAcrossScenes();

    const auto load = Scenes::LoadGradually("Sea");
    // Holds the load at kBuilt: the new objects are built, but the old ones stay and no hook runs
    // until this is set.
    load->mayActivate = false;
    Frame();
    EXPECT_FLOAT_EQ(load->progress, SceneLoad::kBuilt / 2);
    Frames(5);
    EXPECT_EQ(load->progress, SceneLoad::kBuilt);
    EXPECT_TRUE(old && Probe::journal.empty());

    load->mayActivate = true;
    Frame();
    // Handles turn null when their object is destroyed, which shows that old went and kept stayed.
    EXPECT_TRUE(load->isDone && kept && !old);
    EXPECT_THAT(Probe::TakeJournal(), ElementsAre("a created", "b created", "a enabled", "b enabled"));

    Scenes::Load("Missing");
    Frame();
    EXPECT_TRUE(Logged("Scenes/Missing"));
    EXPECT_EQ(Scenes::Current(), "Sea");
    // kept, a and b: the scene's children stand at the top level, and the failed load has removed
    // nothing.
    EXPECT_EQ(Object::TopLevel().size(), 3u);
}

}  // namespace
}  // namespace wb
