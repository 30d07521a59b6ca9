#pragma once

#include <string>
#include <vector>

#include "engine/codec/Json.h"
#include "engine/core/Fields.h"

namespace wb {

/// Builds one tree of objects, from a template or as a clone. The tree stays inactive until `Release`, and is
/// destroyed with the assembler if it never gets that far.
class Assembler {
public:
    /// Makes the bare root of a template's tree.
    Assembler(const Template& source, Object* parent);
    ~Assembler();
    Assembler(const Assembler&) = delete;
    Assembler& operator=(const Assembler&) = delete;

    static Object& Clone(const Object& original, Object* parent);

    /// Null for a name that is not registered.
    static ComponentFactory FindFactory(std::string_view typeName);

    /// The parsed file, read once per run.
    static const json::Value& Description(const Template& source);
    static void Define(const Template& source, json::Value description);
    static bool IsDefined(const Template& source);

    Object& Root() const { return *mRoot; }

    /// The whole template at once, or a scene one top-level object at a time.
    void AddEverything();
    std::size_t ChildCount() const;
    void AddChild(std::size_t index);

    void ResolveReferences();
    Object& Release();

private:
    /// Where a description comes from.
    struct Origin {
        std::string file;
        Object* root;
        int depth;
    };

    /// A component with one of the descriptions that set its fields.
    struct Setting {
        Handle<Component> component;
        const json::Value* description;
        Origin origin;
    };

    Assembler(std::string name, Object* parent);

    void Describe(Object& object, const json::Value& description, const Origin& origin);
    void DescribeComponent(Object& object, std::size_t inherited, const json::Value& description, const Origin& origin);
    void DescribeChild(Object& parent, std::size_t inherited, const json::Value& description, const Origin& origin);
    void BuildNewComponents();
    static Fields Reader(Fields::Pass pass, Object& object, const Origin& origin);
    static void Configure(const Setting& setting, Fields::Pass pass);

    void CopyTree(const Object& original, Object& clone, const Object& originalRoot);

    Template mSource;
    Handle<Object> mRoot;
    std::vector<Setting> mSettings;
    std::vector<Handle<Component>> mUnbuilt;
};

}  // namespace wb
