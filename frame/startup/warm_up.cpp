#include "frame/startup/warm_up.h"

#include "frame/core/language_library.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QImageReader>
#include <deque>
#include <functional>

namespace {

std::deque<std::function<void()>>& pieces()
{
    static std::deque<std::function<void()>> queue;
    return queue;
}

bool queued = false;

// Loads the font a window's text is drawn with (its face file and the engine of that
// size), regular and bold.
void loadFont(QFont font)
{
    [[maybe_unused]] const int height = QFontMetrics(font).height();
    font.setBold(true);
    [[maybe_unused]] const int boldHeight = QFontMetrics(font).height();
}

} // namespace

void startup::queueWarmUp()
{
    if (queued)
        return;
    queued = true;
    auto& queue = pieces();
    // The font configuration and the list of the installed fonts.
    queue.emplace_back([] { [[maybe_unused]] const QStringList families = QFontDatabase::families(); });
    // The application's font, then the one the language's window texts name.
    queue.emplace_back([] { loadFont(QApplication::font()); });
    queue.emplace_back([] {
        if (gStrFontName.isEmpty())
            return;
        QFont font = QApplication::font();
        font.setFamily(gStrFontName);
        if (gIntFontSize > 0)
            font.setPointSize(gIntFontSize);
        loadFont(font);
    });
    // The picture readers: the first icon read by file name asks every one of them.
    queue.emplace_back([] { [[maybe_unused]] const QList<QByteArray> formats = QImageReader::supportedImageFormats(); });
}

bool startup::runNextWarmUp()
{
    auto& queue = pieces();
    if (queue.empty())
        return false;
    const std::function<void()> piece = std::move(queue.front());
    queue.pop_front();
    piece();
    return true;
}
