#pragma once
// A control array of any control type (cmdSettei(0..9), fraSettei(i), lblValue(i)...):
// elements by index, with gaps allowed. The elements belong to their Qt parents; an
// element deleted elsewhere drops out of the array. Bind each element's events with a
// lambda that passes its index, e.g.
//   arr.add(i, new CommandButton(...))->onClick = [this, i] { cmdSettei_Click(i); };
#include "platform/controls/control_util.h"
#include "platform/vb_error.h"

#include <QList>
#include <QPointer>
#include <map>

namespace ctl {

template <class T> class ControlArray {
public:
    explicit ControlArray(QString name = {}) : name_(std::move(name)) {}

    const QString& name() const { return name_; }

    // The element also carries its index as the property "Index", by which the form
    // texts find array members, and in its accessible description ("cmdSettei(2)").
    T* add(int index, T* control)
    {
        setControlIndex(control, index);
        controls_[index] = control;
        return control;
    }
    void remove(int index) { controls_.erase(index); }

    bool hasIndex(int index) const
    {
        auto it = controls_.find(index);
        return it != controls_.end() && it->second;
    }
    // The element of the index; raises error 340 when there is none.
    T* item(int index) const
    {
        auto it = controls_.find(index);
        if (it == controls_.end() || !it->second)
            throw plat::VbError(340, QStringLiteral("Control array element '%1' doesn't exist").arg(index), name_);
        return it->second;
    }
    T* operator()(int index) const { return item(index); }

    QList<int> indexes() const
    {
        QList<int> out;
        for (const auto& [index, control] : controls_)
            if (control)
                out.append(index);
        return out;
    }
    int count() const { return int(indexes().size()); }
    int lbound() const
    {
        const QList<int> i = indexes();
        return i.isEmpty() ? 0 : i.first();
    }
    int ubound() const
    {
        const QList<int> i = indexes();
        return i.isEmpty() ? -1 : i.last();
    }

private:
    QString name_;
    std::map<int, QPointer<T>> controls_;
};

} // namespace ctl
