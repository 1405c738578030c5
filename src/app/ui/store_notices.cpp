/*
 * Turns the two reports of the store into alerts. Both pass through tell(), which queues a notice
 * until startShowing() has run, but an unwritten change reported before then is turned down and
 * never queued.
 */
#include "app/ui/store_notices.h"

#include <utility>

#include "app/save.h"
#include "platform/kit/alert.h"
#include "platform/runtime/runtime.h"

namespace quillane::app {

StoreNotices::StoreNotices() {
    // The store tells between frames already, so these need no reply().
    Save::onSetAside([watched = Watched<StoreNotices>(this)](const std::optional<std::string>& keptAt) {
        if (watched) watched->onSetAside(keptAt);
    });
    Save::onUnwritten([watched = Watched<StoreNotices>(this)] {
        // False tells the store that the learner has not been told.
        if (!watched || !watched->isShowing_) return false;
        watched->tell({"The change will be saved as soon as the storage can be written again.", "Not saved yet"});
        return true;
    });
}

void StoreNotices::startShowing() {
    // Set before the loop, or tell() would queue the notices again. The exchange empties the queue
    // first, so a second call repeats nothing.
    isShowing_ = true;
    for (Notice& notice : std::exchange(keptBack_, {})) tell(std::move(notice));
}

void StoreNotices::onSetAside(const std::optional<std::string>& keptAt) {
    std::string message = "The saved replays, tractors and settings could not be read.";
    if (keptAt) message += concat(" They are kept as they were in the file ", *keptAt, ".");
    // The store goes on from what the window shows.
    message += " From now on, what you see here is what is saved.";
    tell({std::move(message), "Saved data could not be read"});
}

void StoreNotices::tell(Notice notice) {
    if (!isShowing_) return keptBack_.push_back(std::move(notice));
    kit::Alert::show(std::move(notice.message), std::move(notice.title), {{"Close"}});
}

} // namespace quillane::app
