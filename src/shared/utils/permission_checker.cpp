/*
 * Hands one answer handler to all three outcomes of a storage check, permission already held, an
 * answer that comes later and a request that throws, so every refusal ends in the same alert.
 */
#include "shared/utils/permission_checker.h"

#include "platform/kit/alert.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/runtime.h"

namespace quillane::shared {

namespace {

void showFilePermissionError() {
    kit::Alert::show(
        "Error: This feature requires Storage permission. Please check your device settings to make sure that this "
        "app has the necessary permissions granted",
        "Permission error", {{"Ok"}});
}

} // namespace

void PermissionChecker::checkFilePermissions(Object* owner, std::function<void()> onGranted) {
    const auto onAnswer = [onGranted = std::move(onGranted)](bool isGranted) {
        if (!isGranted) return showFilePermissionError();
        if (onGranted) onGranted();
    };
    if (host().files.hasStoragePermission()) return onAnswer(true);

    const auto answerLater = reply(owner, onAnswer);
    try {
        host().files.requestStoragePermission(answerLater);
    } catch (const Error& error) {
        // A request that throws is traced and then treated as a refusal, so the user still gets
        // the alert.
        trace(error.what());
        answerLater(false);
    }
}

} // namespace quillane::shared
