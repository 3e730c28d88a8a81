#pragma once
#include "settings_screen/page_host.h"

#include <QString>
#include <functional>

namespace cfgtest {

// The window around a page model: the painted rows, the texts ("t<id>" unless a test
// gives others) and the reported errors, each as the test sets it.
struct FakePageHost : cfgscr::PageHost {
    std::function<void(int row, bool changed)> painted;
    std::function<QString(long id)> texts = [](long id) { return QStringLiteral("t%1").arg(id); };
    std::function<void(const QString& description)> reported;

    void paintRow(int row, bool changed) override
    {
        if (painted)
            painted(row, changed);
    }
    QString text(long id) override { return texts ? texts(id) : QString(); }
    void setGraphCursors(double, double) override {}
    void reportError(const QString& description) override
    {
        if (reported)
            reported(description);
    }
};

} // namespace cfgtest
