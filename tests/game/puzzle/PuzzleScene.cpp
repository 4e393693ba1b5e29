/*
 * Turns a board drawn as text into a playable scene in a scratch content directory. tileNodes
 * writes the tiles, sceneJson wraps them in a level with its controller and canvas, and the
 * constructor saves the result, installs the services and loads it. The services have to be in
 * place before the load, since the scene's components run against them. Afterwards tileAt and
 * screenOf turn cells back into objects and screen points, using the origin and tile size the
 * controller worked out in the first frame.
 */
#include "PuzzleScene.h"

#include <cmath>

namespace puzzletest {

namespace {

struct Look {
    char cell;
    const char* kind;
    int quarterTurns;  // clockwise from the template's own openings
};

// One curve template serves four characters. As placed it joins up and left (J); one clockwise
// quarter turn gives up and right (L), two give down and right (r), three give down and left (7).
// A character without an entry here produces no tile, though it still takes up a column.
constexpr Look looks[] = {{'S', "Start", 0},    {'G', "Goal", 0},  {'-', "Straight", 0},
                          {'|', "Straight", 1}, {'J', "Curve", 0}, {'L', "Curve", 1},
                          {'r', "Curve", 2},    {'7', "Curve", 3}, {'#', "Solid", 0}};

}  // namespace

std::string tileNodes(const std::vector<std::string>& rows) {
    std::string out;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        int column = 0;
        const std::string& text = rows[row];
        // `i` walks the characters and `column` the cells, as marks take no column: "St|*G" is
        // five characters but columns 0, 1 and 2.
        for (std::size_t i = 0; i < text.size(); ++i, ++column) {
            // A row ending in a prefix is harmless to read: the loop stops at the string's
            // terminating zero, which matches no look.
            bool fixed = false, turns = false;
            while (text[i] == 'f' || text[i] == 't') (text[i++] == 'f' ? fixed : turns) = true;
            const bool star = i + 1 < text.size() && text[i + 1] == '*';
            const char c = text[i];
            // Stepping over the star comes before both `continue`s, otherwise a star after a
            // skipped cell would be counted as a cell itself.
            if (star) ++i;
            if (c == '.') continue;
            const Look* look = nullptr;
            for (const Look& l : looks)
                if (l.cell == c) look = &l;
            if (!look) continue;
            // Skipped cells leave no node, so the comma depends on what has been written and not
            // on the column.
            if (!out.empty()) out += ",";
            // Tiles are one unit wide and stand at cell centres, with y falling as rows go down:
            // column 2, row 1 is at (2.5, -1.5). A clockwise turn is a negative angle about z,
            // hence -90 per quarter. Start and goal are fixed even without an f.
            out += R"({"template": "puzzle/)" + std::string(look->kind) + R"(", "name": "tile)" +
                   std::to_string(column) + "_" + std::to_string(row) + R"(", "transform": {"position": [)" +
                   std::to_string(column + 0.5) + ", " + std::to_string(-(static_cast<double>(row) + 0.5)) +
                   R"(, 0], "rotation": [0, 0, )" + std::to_string(-90 * look->quarterTurns) +
                   R"(]}, "components": [{"type": "Tile", "isFixed": )" +
                   (fixed || c == 'S' || c == 'G' ? "true" : "false") + R"(, "isRotatable": )" +
                   (turns ? "true" : "false") + "}]" +
                   (star ? R"(, "children": [{"template": "puzzle/Star"}])" : "") + "}";
        }
    }
    return out;
}

std::string sceneJson(const std::vector<std::string>& rows, int hintMarkers) {
    const int rowCount = static_cast<int>(rows.size());
    int columns = 0;
    // The first row sets the board's width, so there must be at least one row and the others
    // should have as many cells. Marks are left out: "St|*G" counts 3.
    for (char c : rows.front()) columns += c != 'f' && c != 't' && c != '*';
    std::string markers;
    for (int i = 0; i < hintMarkers; ++i)
        markers += std::string(i ? "," : "") +
                   R"({"name": "marker", "components": [{"type": "SpriteRenderer", "color": [1, 1, 1, 0]}]})";
    // Moves the tiles' parent so that the board is centred on the level's origin. With 3 columns
    // and 1 row it is at (-1.5, 0.5), which puts the middle tile, at (1.5, -0.5) within it, on (0,
    // 0).
    const std::string x = std::to_string(-columns / 2.0), y = std::to_string(rowCount / 2.0);
    return R"({"objects": [
      {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
       "components": [{"type": "Camera", "orthographic": true}]},
      {"id": "controller", "name": "GameManager_RollBall", "components": [{"type": "GameManager_RollBall",
       "levels": ["#level"], "genericDialogprefab": "puzzle/GenericDialog",
       "levelCompletedDialog_prefab": "puzzle/ResultDialog", "ballPrefab": "puzzle/Ball"}]},
      {"template": "puzzle/Sounds"},
      {"template": "puzzle/BoardKeys"},
      {"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}],
       "children": [{"name": "Hint-Button", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}],
                     "children": [{"name": "Text", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]}]},
      {"id": "level", "name": "Level0", "active": false, "components": [{"type": "LevelLoader", "fewestMoves": 1}], "children": [
        {"name": "Board", "tag": "Board"},
        {"name": "board-image", "components": [{"type": "SpriteRenderer", "size": [6.71, 6.71]}]},
        {"name": "Tiles", "transform": {"position": [)" +
           x + ", " + y + R"(, 0]}, "components": [{"type": "Board", "mapSize": [)" +
           std::to_string(columns) + ", " + std::to_string(rowCount) + R"(]}], "children": [)" +
           tileNodes(rows) + R"(]},
        {"name": "Hint", "components": [{"type": "Hint"}], "children": [)" +
           markers + R"(]}]}]})";
}

PuzzleScene::PuzzleScene(const std::vector<std::string>& rows, int hintMarkers) {
    const auto shipped = std::filesystem::path(TRACKSIDE_SOURCE_DIR) / "content";
    std::filesystem::create_directories(content / "scenes");
    // Templates and config are linked, so tests run on the shipped ones. `scenes` is a real
    // directory, which keeps the generated scene out of the shipped content.
    std::filesystem::create_directory_symlink(shipped / "templates", content / "templates");
    std::filesystem::create_directory_symlink(shipped / "config", content / "config");
    content.write("scenes/PuzzleGameplay.json", sceneJson(rows, hintMarkers));
    for (const char* empty : {"SelectLevel", "SelectPackScene", "MainMenu"})
        content.write(std::string("scenes/") + empty + ".json", R"({"objects": []})");
    // The world gets a pointer to the member store, which is declared before the world and so is
    // destroyed after it.
    world.setService<engine::SettingsStore>(&store);
    scenes = &engine::SceneManager::install(world, content.path(),
                                            {"PuzzleGameplay", "SelectLevel", "SelectPackScene", "MainMenu"});
    engine::PlatformOptions platform;
    platform.content = content.path();
    engine::Platform::install(world, std::move(platform))
        .screen()
        .setOrientation(engine::ScreenOrientation::Portrait);
    engine::Input::install(world);
    engine::UiInput::install(world);
    engine::Physics2D::install(world);
    engine::Tweens::install(world);
    engine::Audio::install(world, engine::AudioBackend::Silent);
    testsupport::readyAnalytics(world);
    EXPECT_TRUE(scenes->loadNow("PuzzleGameplay"));
    // The level lays out its board in its first frame.
    frames(1);
}

engine::GameObject* PuzzleScene::tileAt(int column, int row) const {
    const auto& g = game();
    const engine::Vec2 centre(g.boardInitX + (static_cast<float>(column) + 0.5f) * g.tileSize.x,
                              g.boardInitY - (static_cast<float>(row) + 0.5f) * g.tileSize.y);
    for (const auto& tile : g.tiles.get()) {
        const engine::Vec3 at = tile->transform.position();
        // The tolerance absorbs float rounding. A tile caught partway through a slide is on no
        // cell's centre, so both cells give null.
        if (std::abs(at.x - centre.x) < 0.01f && std::abs(at.y - centre.y) < 0.01f) return tile.get();
    }
    return nullptr;
}

// Computed from the grid and not from a tile, so it works for empty cells as well, such as the gap
// a tile is to be dragged into.
engine::Vec2 PuzzleScene::screenOf(int column, int row) const {
    const auto& g = game();
    const engine::Vec3 centre(g.boardInitX + (static_cast<float>(column) + 0.5f) * g.tileSize.x,
                              g.boardInitY - (static_cast<float>(row) + 0.5f) * g.tileSize.y, 0);
    return engine::Vec2(g.camera->worldToScreenPoint(centre));
}

// Looks before it steps, so no frame passes if the tiles are already at full scale. After 120
// frames it records a failure but returns normally, and the calling test carries on.
void PuzzleScene::waitForTiles() {
    for (int i = 0; i < 120; ++i) {
        bool shown = true;
        for (const auto& tile : game().tiles.get()) shown = shown && tile->transform.localScale.x >= 1;
        if (shown) return;
        frames(1);
    }
    ADD_FAILURE() << "the tiles never appeared";
}

}  // namespace puzzletest
