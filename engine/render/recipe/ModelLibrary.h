#pragma once

#include <functional>
#include <set>

#include "engine/render/recipe/Painter.h"

namespace wb::render::recipe {

/// Reads recipe files and builds and keeps their models. Models.h is its public face.
class ModelLibrary {
public:
    /// Gives the text of a recipe file by its name ("Boats"), or nothing.
    using Reader = std::function<std::optional<std::string>(std::string_view file)>;

    explicit ModelLibrary(Reader reader) : mReader(std::move(reader)) {}

    MeshPtr Load(std::string_view name, std::string_view palette);
    bool Exists(std::string_view name);
    std::vector<std::string> ModelNames(std::string_view file);
    std::vector<std::string> PaletteNames(std::string_view file);

private:
    struct File {
        std::string name;
        std::vector<Statement> statements;

        const Statement* Find(std::string_view keyword, std::string_view itemName) const;
    };

    /// What the statements of one model share.
    struct Job {
        const File& file;
        std::string paletteName;
        Palette palette;
    };

    const File& Open(std::string_view file);
    Surfaces MakeModel(const File& file, const Statement& model, std::string_view palette);
    Surfaces MakeContent(const Statement& statement, const Job& job, int copy);
    Surfaces MakeUse(const Statement& statement, const Job& job, int copy);
    void Place(const Statement& statement, const Job& job, int outerCopy, Surfaces& into);

    Reader mReader;
    std::map<std::string, File, std::less<>> mFiles;
    std::map<std::pair<std::string, std::string>, MeshPtr> mMeshes;
    std::set<std::string> mInProgress;
};

}  // namespace wb::render::recipe
