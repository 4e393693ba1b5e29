/*
 * Runs the content checks one after another and gathers their messages in one list, so a problem
 * in one area does not hide those in the next. Problems go to standard error and solved puzzles to
 * standard output; the exit status depends only on whether the list is empty.
 */
#include "app/ContentCheckCommand.h"

#include <cstdio>

#include "app/ContentFiles.h"
#include "engine/render/Materials.h"
#include "engine/scene/ContentCheck.h"
#include "game/puzzle/PuzzleLevelCheck.h"

namespace app {

int runContentCheck(const std::filesystem::path& content) {
    std::vector<std::string> problems;
    for (const auto& e : engine::checkContent(content)) problems.push_back(e.text());
    // A registry used only for this check: filling it runs the same reading code as a real start.
    engine::Materials materials;
    for (auto& p : loadMaterials(materials, content)) problems.push_back(std::move(p));
    for (auto& p : checkAppConfig(content)) problems.push_back(std::move(p));
    for (auto& p : checkSceneNames(content)) problems.push_back(std::move(p));
    // Every puzzle level is solved, so none ships that cannot be finished with all its stars.
    game::PuzzleCheck puzzles = game::checkPuzzleLevels(content);
    for (auto& p : puzzles.problems) problems.push_back(std::move(p));
    // Printed even when other checks found problems; a level without a positive move count gets no
    // line.
    for (const auto& level : puzzles.levels)
        if (level.moves > 0)
            std::printf("puzzle %s: solved in %d moves with all stars (%zu board states)\n",
                        level.level.c_str(), level.moves, level.states);
    for (const auto& p : problems) std::fprintf(stderr, "%s\n", p.c_str());
    if (!problems.empty()) {
        std::fprintf(stderr, "content check: %zu problem%s in %s\n", problems.size(),
                     problems.size() == 1 ? "" : "s", content.string().c_str());
        return 2;
    }
    std::printf("content check: all scenes, templates, materials and config in %s are valid\n",
                content.string().c_str());
    return 0;
}

}  // namespace app
