/*
 * Builds object trees from JSON descriptions in two passes. The first creates objects and
 * components, sets their plain values and records each component's description; ResolveReferences
 * then reads those descriptions again, when the whole tree exists for references to point into.
 * The order is constructor, AddEverything or AddChild for each index, ResolveReferences, Release.
 * Clone takes another path: it carries fields over from live components and then remaps their
 * references.
 */
#include "engine/core/detail/Assembler.h"

#include <map>
#include <span>

#include "engine/core/RunLocal.h"
#include "engine/log/Log.h"
#include "engine/storage/Resources.h"

namespace wb {
namespace {

constexpr int kMaxNesting = 32;
constexpr int kLayerCount = 32;

// Map nodes stay where they are, so the pointers that settings hold into one description survive
// the reading of others.
RunLocal<std::map<Template, json::Value>> sDescriptions;

std::map<std::string, ComponentFactory, std::less<>>& Factories() {
    // Constructed on first use, so a registration during static initialization finds it ready
    // whatever the order of the source files.
    static std::map<std::string, ComponentFactory, std::less<>> factories;
    return factories;
}

bool IsGeneratedWithin(const Component* generator, const Object& root) {
    return generator && generator->Owner().IsWithin(root);
}

}  // namespace

bool RegisterComponent(std::string_view typeName, ComponentFactory factory) {
    // On a duplicate name emplace changes nothing: the first factory stays in force.
    const bool isNew = Factories().emplace(typeName, factory).second;
    if (!isNew) log::Error("Two component types are registered as {}", typeName);
    return isNew;
}

Assembler::Assembler(std::string name, Object* parent) : mRoot(Object::Create(std::move(name), parent)) {
    mRoot->mHeldBack = true;
    mRoot->RefreshActive();
}

Assembler::Assembler(const Template& source, Object* parent) : Assembler(source.Name(), parent) {
    mSource = source;
}

Assembler::~Assembler() {
    // Release empties mRoot, so this destroys only a tree that was never released, such as one
    // abandoned by an exception.
    if (mRoot) mRoot->DestroyNow();
}

ComponentFactory Assembler::FindFactory(std::string_view typeName) {
    const auto registered = Factories().find(typeName);
    return registered != Factories().end() ? registered->second : nullptr;
}

const json::Value& Assembler::Description(const Template& source) {
    if (!IsDefined(source)) {
        try {
            // Nothing is stored when reading throws, so the next request for the template tries
            // the file again.
            Define(source, storage::ReadJsonResource(source.Path() + ".json"));
        } catch (const json::Error& error) {
            throw TemplateError(error.what());
        }
    }
    return sDescriptions->at(source);
}

void Assembler::Define(const Template& source, json::Value description) {
    // Replacing an entry invalidates pointers into the old description, so a template must not be
    // redefined between building from it and ResolveReferences.
    sDescriptions->insert_or_assign(source, std::move(description));
}

bool Assembler::IsDefined(const Template& source) {
    return sDescriptions->contains(source);
}

void Assembler::AddEverything() {
    Describe(*mRoot, Description(mSource), {mSource.Path(), mRoot, 0});
    // Describe may have applied a name from the file or from a base template; the template's own
    // name wins here.
    mRoot->SetName(mSource.Name());
    BuildNewComponents();
}

std::size_t Assembler::ChildCount() const {
    return Description(mSource)["children"].Items().size();
}

void Assembler::AddChild(std::size_t index) {
    // Passing zero inherited children keeps two top-level objects of the same name apart;
    // otherwise the second description would be applied to the first object.
    DescribeChild(*mRoot, 0, Description(mSource)["children"].At(index), {mSource.Path(), mRoot, 0});
    BuildNewComponents();
}

Fields Assembler::Reader(Fields::Pass pass, Object& object, const Origin& origin) {
    Fields fields(pass);
    fields.mOwner = &object;
    fields.mRoot = origin.root;
    fields.mPlace = origin.file + ".json, " + object.Path();
    return fields;
}

void Assembler::Describe(Object& object, const json::Value& description, const Origin& origin) {
    // Set ahead of the reader, which composes its place from the object's path at that moment. A
    // name that is not a string is left to the field call below.
    if (description["name"].IsString()) object.mName = description["name"].AsString();
    Fields field = Reader(Fields::Pass::Values, object, origin);
    field.Enter(&description);

    Template base;
    field("template", base);
    if (base) {
        // Depth counts nested templates, not child objects, though children carry it along. A
        // template based on itself is described at depths 0 to 32 and fails there on the next step
        // down.
        if (origin.depth >= kMaxNesting) field.Fail("the template contains itself");
        object.mName = base.Name();
        // The base goes first, so that the fields below override it. It gets this object as its
        // root, so its references are read relative to this object and not to the outer tree.
        Describe(object, Description(base), {base.Path(), &object, origin.depth + 1});
    }
    field("name", object.mName);
    field("tag", object.mTag);
    field("layer", object.mLayer);
    if (object.mLayer < 0 || object.mLayer >= kLayerCount) field.Fail("expected 0 to 31");
    field("active", object.mActiveSelf);
    field("position", object.mLocal.position);
    field("rotation", object.mLocal.rotation);
    field("scale", object.mLocal.scale);
    object.Moved();

    if (const json::Value* components = field.Take("components")) {
        // Counted before the loop, so entries match only what the base template brought. With
        // nothing inherited, two entries of one type make two components.
        const std::size_t inherited = object.mComponents.size();
        for (std::size_t i = 0; i < field.ItemCount(*components); ++i) {
            DescribeComponent(object, inherited, components->At(i), origin);
        }
    }
    if (const json::Value* children = field.Take("children")) {
        const std::size_t inherited = object.mChildren.size();
        for (std::size_t i = 0; i < field.ItemCount(*children); ++i) {
            DescribeChild(object, inherited, children->At(i), origin);
        }
    }
    field.Leave();
}

void Assembler::DescribeComponent(Object& object, std::size_t inherited, const json::Value& description,
                                  const Origin& origin) {
    const std::string& type = description["type"].AsString();
    const ComponentFactory factory = FindFactory(type);
    if (!factory) {
        Reader(Fields::Pass::Values, object, origin).Fail("no component type is registered as \"" + type + '"');
    }

    const auto candidates = std::span(object.mComponents).first(inherited);
    // The factory serves as the component's type. The first inherited match is configured further
    // instead of a second one being added.
    const auto existing = std::ranges::find(candidates, factory, [](const auto& each) { return each->mFactory; });
    Component* component = existing != candidates.end() ? existing->get() : nullptr;
    if (!component) component = mUnbuilt.emplace_back(object.Attach(factory(), factory));
    // A component described by both a base and a derived template has two settings, base first.
    // ResolveReferences replays them in that order, so the derived references win too.
    Configure(mSettings.emplace_back(Setting{component, &description, origin}), Fields::Pass::Values);
}

void Assembler::DescribeChild(Object& parent, std::size_t inherited, const json::Value& description,
                              const Origin& origin) {
    const auto candidates = std::span(parent.mChildren).first(inherited);
    // A child with the name of an inherited one refines it; any other becomes a new object, called
    // Object until its description names it.
    const auto existing = std::ranges::find(candidates, description["name"].AsString(), &Object::mName);
    Describe(existing != candidates.end() ? **existing : Object::Create("Object", &parent), description, origin);
}

void Assembler::Configure(const Setting& setting, Fields::Pass pass) {
    Component& component = *setting.component;
    Fields field = Reader(pass, component.Owner(), setting.origin);
    field.Enter(setting.description);
    field.mPlace += ", " + field.Take("type")->AsString();
    field("enabled", component.mEnabled);
    component.Configure(field);
    field.Leave();
}

void Assembler::BuildNewComponents() {
    // Building waits until all descriptions have set their values. One build may destroy a
    // component further down the list, whose handle is then null.
    for (const auto& component : std::exchange(mUnbuilt, {})) {
        if (component) component->Owner().Build(*component);
    }
}

void Assembler::ResolveReferences() {
    // The list is emptied as it is taken, so a second call does nothing.
    for (const Setting& setting : std::exchange(mSettings, {})) {
        if (setting.component) Configure(setting, Fields::Pass::References);
    }
}

Object& Assembler::Release() {
    // Clearing mRoot hands the tree over and keeps the destructor from touching it. Release
    // therefore works once per assembler.
    Object& root = *std::exchange(mRoot, nullptr);
    root.mHeldBack = false;
    root.RefreshActive();
    return root;
}

Object& Assembler::Clone(const Object& original, Object* parent) {
    Assembler assembler(original.Name(), parent);
    assembler.CopyTree(original, assembler.Root(), original);
    // Copied because BuildNewComponents empties the list, and the remap pass below needs the same
    // components.
    const std::vector<Handle<Component>> copies = assembler.mUnbuilt;
    assembler.BuildNewComponents();

    // Remapping follows building, since generated parts are not copied and can exist in the clone
    // only once its own generators have run.
    Fields remap(Fields::Pass::Remap);
    remap.mOriginalRoot = &original;
    remap.mRoot = assembler.mRoot;
    for (const auto& copy : copies) {
        if (copy) copy->Configure(remap);
    }
    return assembler.Release();
}

void Assembler::CopyTree(const Object& original, Object& clone, const Object& originalRoot) {
    clone.mTag = original.mTag;
    clone.mLayer = original.mLayer;
    clone.mActiveSelf = original.mActiveSelf;
    clone.mLocal = original.mLocal;

    for (const auto& component : original.mComponents) {
        // The cloned generator makes its own parts. A part whose generator lies outside the cloned
        // tree is copied like any other.
        if (IsGeneratedWithin(component->mGenerator, originalRoot)) continue;
        if (!component->mFactory) throw TemplateError(original.Path() + " has a component that cannot be cloned");
        Component& copy = clone.Attach(component->mFactory(), component->mFactory);
        copy.mEnabled = component->mEnabled;
        Fields fields(Fields::Pass::Capture);
        component->Configure(fields);
        // The same Fields object first captures the original's values and then, switched to the
        // copy pass, hands them to the new component.
        fields.mPass = Fields::Pass::Copy;
        copy.Configure(fields);
        mUnbuilt.emplace_back(copy);
    }
    for (const Object* child : std::vector(original.mChildren)) {
        // A clone may be placed inside its own original. Skipping its root keeps the copy from
        // copying itself without end.
        if (child == mRoot || IsGeneratedWithin(child->mGenerator, originalRoot)) continue;
        CopyTree(*child, Object::Create(child->mName, &clone), originalRoot);
    }
}

}  // namespace wb
