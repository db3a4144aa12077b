/*
 * Finds component types by reading the headers as text and checks them against the registry filled
 * by the engine's and the game's registration calls. The scan records the bases of each class, its
 * field table and whether it is abstract; the base names are then followed up to Component to tell
 * which classes are components. A second test registers a small type of its own and calls its
 * action by name.
 */
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "SourceTree.h"
#include "game/GameSetup.h"
#include "platform/app/EngineServices.h"
#include "platform/data/ComponentRegistry.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/UiAction.h"

// Every concrete component type that declares a field table can be named by scene data: a type
// someone wrote fields for but forgot to register would silently be refused by every scene.
namespace {

struct ClassInfo {
    std::vector<std::string> bases;
    bool hasFieldTable = false;
    bool isAbstract = false;
    std::string file;
};

// "pf::Component" becomes "Component", and a name without a scope comes back as it is. Bases and
// classes must be spelled alike for the lookup by name to work.
std::string Unqualified(std::string name) {
    const auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

// Classes declared in the headers, with their bases, whether they declare DescribeFields and
// whether they have a pure virtual operation (the body runs to the first "\n};").
std::map<std::string, ClassInfo> ScanClasses() {
    // A class is seen only if it starts at the beginning of a line and has a base list before its
    // brace, which leaves out forward declarations and indented nested types. The second pattern
    // picks the bases that are written with an access keyword.
    static const std::regex head(R"re(\n(?:class|struct)\s+(\w+)\s*(?:final\s*)?:\s*([^{;]+)\{)re");
    static const std::regex base(R"re((?:public|protected|private)\s+([\w:]+))re");
    std::map<std::string, ClassInfo> classes;
    for (const auto& f : rvtest::ReadSources(rvtest::SourceRoot())) {
        if (f.path.extension() != ".h") continue;
        const std::string& t = f.text;
        for (std::sregex_iterator it(t.begin(), t.end(), head), end; it != end; ++it) {
            ClassInfo info;
            info.file = f.path.generic_string();
            const std::string bases = (*it)[2];
            for (std::sregex_iterator b(bases.begin(), bases.end(), base); b != end; ++b)
                info.bases.push_back(Unqualified((*b)[1]));
            const size_t bodyStart = it->position() + it->length();
            // The closing brace must come right after a line break, so the indented end of a
            // nested type does not cut the body short. Without such an end the rest of the file is
            // taken.
            const size_t bodyEnd = t.find("\n};", bodyStart);
            const std::string body =
                t.substr(bodyStart, bodyEnd == std::string::npos ? std::string::npos : bodyEnd - bodyStart);
            const std::string name = (*it)[1];
            // Two spellings are accepted, because code inside the pf namespace can name FieldTable
            // without its scope.
            info.hasFieldTable = body.find("DescribeFields(pf::FieldTable<" + name + ">") != std::string::npos ||
                                 body.find("DescribeFields(FieldTable<" + name + ">") != std::string::npos;
            info.isAbstract = std::regex_search(body, std::regex(R"(\)\s*(const\s*)?(override\s*)?=\s*0\s*;)"));
            classes[name] = info;
        }
    }
    return classes;
}

// Walks up the bases by name until one is Component; a name the scan did not find ends that
// branch. The depth limit stops a circle, which can arise because scopes are dropped: a class Foo
// derived from other::Foo would look like its own base.
bool IsComponent(const std::string& name, const std::map<std::string, ClassInfo>& classes, int depth = 0) {
    if (name == "Component") return true;
    auto it = classes.find(name);
    if (it == classes.end() || depth > 20) return false;
    for (const auto& b : it->second.bases)
        if (IsComponent(b, classes, depth + 1)) return true;
    return false;
}

TEST(Registration, every_concrete_component_with_a_field_table_is_registered) {
    // Both registrations must run before the loop, which asks the registry for each type.
    pf::EngineServices::RegisterComponents();
    rv::GameSetup::RegisterGameComponents();
    const auto classes = ScanClasses();
    ASSERT_TRUE(classes.count("PlayerController")) << "the scan found no game classes";
    std::vector<std::string> missing;
    int checked = 0;
    for (const auto& [name, info] : classes) {
        if (!info.hasFieldTable || info.isAbstract || !IsComponent(name, classes)) continue;
        ++checked;
        if (!pf::ComponentRegistry::Has(name)) missing.push_back(name + " (" + info.file + ")");
    }
    // Guards against a scan that finds too little, since an empty list of missing types would then
    // prove nothing.
    EXPECT_GT(checked, 30);
    EXPECT_TRUE(missing.empty()) << [&] {
        std::string s = "not registered:\n";
        for (const auto& m : missing) s += "  " + m + "\n";
        return s;
    }();
}

// A type with button actions, registered with one line.
class ActionProbe : public pf::Component {
public:
    // Counts the calls, so the test can tell that the action ran once and on this very object.
    int opened = 0;
    void Open() { ++opened; }
    static void DescribeFields(pf::FieldTable<ActionProbe>&) {}
    static void DescribeActions(pf::ActionTable<ActionProbe>& t) { t.Action("Open", &ActionProbe::Open); }
};
// Inherits DescribeActions, but that takes a table of ActionProbe and not one of DerivedProbe.
class DerivedProbe : public ActionProbe {};

TEST(Registration, one_line_registers_the_fields_and_the_button_actions_of_a_type) {
    // The registry lookup below proves the fields half of this line, and the call by name proves
    // the actions half.
    PF_REGISTER_COMPONENT(ActionProbe);
    EXPECT_TRUE(pf::ComponentRegistry::Has("ActionProbe"));
    static_assert(pf::HasOwnActions<ActionProbe>);
    static_assert(!pf::HasOwnActions<DerivedProbe>);  // answers to its base's actions instead

    pf::Runtime rt;
    pf::SceneObject& o = rt.world().CreateObject("probe");
    auto& probe = o.AddComponent<ActionProbe>();
    // The action is addressed as type name, dot, action name, and the reference says which
    // object's component is to answer.
    EXPECT_TRUE(
        pf::ActionRegistry::Invoke(pf::UiCall{pf::Ref<pf::SceneObject>(&o), "ActionProbe.Open", {}}, {}, "test"));
    EXPECT_EQ(probe.opened, 1);
}

}  // namespace
