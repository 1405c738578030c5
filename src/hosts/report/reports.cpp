/*
 * Turns the items on view and the state of the current game session into JSON. Both functions only
 * read: `reportView` works on the list that it is given, while `reportState` fetches the session
 * itself and so depends on the game having been loaded.
 */
#include "hosts/report/reports.h"

#include "app/game.h"
#include "app/game_session.h"
#include "platform/runtime/errors.h"

namespace quillane::hosts {

Json reportView(const std::vector<ViewItem>& view) {
    std::vector<Json> items;
    for (const ViewItem& item : view) {
        // An item with no texture counts as text, and the first member's name tells which it is. A
        // texture "sign" gives "texture": "sign", and any text of that item is left out.
        const bool isText = item.texture.empty();
        items.push_back(Json::object({{isText ? "text" : "texture", Json::string(isText ? item.text : item.texture)},
                                      {"x", item.box.x},
                                      {"y", item.box.y},
                                      {"w", item.box.width},
                                      {"h", item.box.height}}));
    }
    return Json::object({{"items", Json::array(items)}});
}

Json reportState() {
    const app::GameSession* scene = app::Game::currentSession();
    if (!scene) throw IllegalOperationError("The game has not been loaded yet");
    const app::Tractor& tractor = scene->tractor();
    const app::Trailer& trailer = scene->trailer();
    // With no contact the member is still written, as null, so a reader finds the same names in
    // every report.
    const std::optional<Point> contact = scene->contact();
    // The lot's bounds go through the scene's transform first, whereas the positions of tractor,
    // trailer and contact are reported as the scene gives them.
    const Rect lot = scene->transform().apply(scene->layout().lotBounds());
    return Json::object(
        {{"gameState", Json::string(toString(scene->state()))},
         {"replay", Json::string(toString(scene->replayState()))},
         {"scale", scene->graphicsScale()},
         {"tractor", Json::object({{"x", tractor.x()},
                                   {"y", tractor.y()},
                                   {"rotation", tractor.rotation()},
                                   {"speed", tractor.currentSpeed()},
                                   {"steer", tractor.steerAngle()}})},
         {"trailer", Json::object({{"x", trailer.x()}, {"y", trailer.y()}, {"rotation", trailer.rotation()}})},
         {"contact", contact ? Json::object({{"x", contact->x}, {"y", contact->y}}) : Json()},
         {"lot", Json::object({{"x", lot.x}, {"y", lot.y}, {"w", lot.width}, {"h", lot.height}})}});
}

} // namespace quillane::hosts
