/*
 * Records the changes that some work makes to the disk, then lays out and checks each image that
 * the recorder derives from them. The recording must stop before the first image is laid out.
 */
#include "support/power_cut.h"

#include "platform/files/power_cut.h"
#include "support/testing.h"

namespace support {

int atEveryPowerCut(const QString& root, const std::function<void()>& work,
                    const std::function<void(const PowerCut&)>& check) {
    files::PowerCutRecorder recorder(root);
    if (const auto error = errorOf(work)) {
        ADD_FAILURE() << "The work failed without any fault: " << error->text().toStdString();
    }
    recorder.stop();
    EXPECT_GT(recorder.changes(), 0) << "The work never touched the disk.";
    const int images =
        recorder.forEachImage([&](const files::PowerCutRecorder::Image& image) {
            SCOPED_TRACE(testing::Message()
                         << "power cut after change " << image.changesMade << " of " << recorder.changes() << " ("
                         << recorder.change(image.changesMade).toStdString() << "), " << image.kept.toStdString());
            files::PowerCutRecorder::layOut(root, image);
            // After 5 recorded changes, only the images with `changesMade` 5 count as those of
            // finished work.
            check({.changesMade = image.changesMade,
                   .workEnded = image.changesMade == recorder.changes(),
                   .kept = image.kept});
            // `HasFailure` looks at the whole test, so an earlier failure also stops the run after
            // one image.
            return !testing::Test::HasFailure();
        });
    // After a failure the image that failed stays at `root`.
    if (!testing::Test::HasFailure()) {
        files::PowerCutRecorder::layOut(root, recorder.asLeft());
    }
    return images;
}

} // namespace support
