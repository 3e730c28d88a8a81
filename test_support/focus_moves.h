#pragma once
// Where the keyboard went while it lives: every control that took the focus, in order,
// as a screen reader hears the focus move (each move to a control is one focus event on
// the desktop's accessibility bus; the offscreen platform of the tests sends no such
// events, so the moves are taken from the application itself).
#include <QApplication>
#include <QMetaObject>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace testsupport {

class FocusMoves {
public:
    FocusMoves()
    {
        connection_ = QObject::connect(qApp, &QApplication::focusChanged, [this](QWidget*, QWidget* now) {
            if (now)
                moves_ << placeOf(now);
        });
    }
    ~FocusMoves() { QObject::disconnect(connection_); }
    FocusMoves(const FocusMoves&) = delete;
    FocusMoves& operator=(const FocusMoves&) = delete;

    void clear() { moves_.clear(); }
    // Each control that took the focus, as "window.control": the description of the
    // nearest form (a window of the program, "frm..."), then the control's own.
    const QStringList& moves() const { return moves_; }

    static QString placeOf(const QWidget* w)
    {
        QString window;
        for (const QWidget* p = w->parentWidget(); p && window.isEmpty(); p = p->parentWidget())
            if (p->accessibleDescription().startsWith(QLatin1String("frm")) || p->isWindow())
                window = p->accessibleDescription().isEmpty() ? p->objectName() : p->accessibleDescription();
        const QString control = w->accessibleDescription().isEmpty() ? w->objectName() : w->accessibleDescription();
        return window + QLatin1Char('.') + control;
    }

private:
    QStringList moves_;
    QMetaObject::Connection connection_;
};

} // namespace testsupport
