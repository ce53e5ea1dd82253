#include "tests/support/ui/WindowLayout.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QWidget>

#include "tests/support/ui/Screenshots.h"

namespace testing_support {

namespace {

std::string nameOf(const QWidget& widget) {
    const QString name = widget.objectName();
    return (name.isEmpty() ? QString(widget.metaObject()->className()) : name).toStdString();
}

std::string describe(const QRect& r) {
    return "(" + std::to_string(r.x()) + "," + std::to_string(r.y()) + " " +
           std::to_string(r.width()) + "x" + std::to_string(r.height()) + ")";
}

// A text that needs more room than its control has is cut on the screen.
void checkText(const QWidget& control, std::vector<std::string>& faults) {
    QSize needed;
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        if (label->text().isEmpty()) return;
        needed = label->wordWrap() ? QSize(label->minimumSizeHint().width(),
                                           label->heightForWidth(label->width()))
                                   : label->minimumSizeHint();
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) {
        needed = button->minimumSizeHint();
    } else {
        return;
    }
    if (needed.width() > control.width() || needed.height() > control.height())
        faults.push_back(nameOf(control) + " " + describe(control.geometry()) + " cuts its text, " +
                         "which needs " + std::to_string(needed.width()) + "x" +
                         std::to_string(needed.height()));
}

void checkChildren(const QWidget& parent, std::vector<std::string>& faults) {
    std::vector<const QWidget*> shown;
    for (const QObject* object : parent.children()) {
        const auto* child = qobject_cast<const QWidget*>(object);
        if (!child || child->isWindow() || !child->isVisible()) continue;
        shown.push_back(child);
    }
    for (size_t i = 0; i < shown.size(); ++i) {
        const QWidget& child = *shown[i];
        if (!parent.rect().contains(child.geometry()))
            faults.push_back(nameOf(child) + " " + describe(child.geometry()) +
                             " reaches outside " + nameOf(parent) + " " + describe(parent.rect()));
        for (size_t j = i + 1; j < shown.size(); ++j)
            if (child.geometry().intersects(shown[j]->geometry()))
                faults.push_back(nameOf(child) + " " + describe(child.geometry()) + " overlaps " +
                                 nameOf(*shown[j]) + " " + describe(shown[j]->geometry()));
        checkText(child, faults);
        checkChildren(child, faults);
    }
}

}  // namespace

std::vector<std::string> layoutFaults(QWidget& window) {
    if (!window.isVisible()) window.show();
    QApplication::processEvents();
    std::vector<std::string> faults;
    checkChildren(window, faults);
    return faults;
}

bool saveSizedScreenshots(QWidget& window, const std::string& name) {
    window.resize(1600, 1000);
    const bool large = saveScreenshot(window, name + "-1600x1000");
    window.resize(window.minimumSize());
    const bool least = saveScreenshot(window, name + "-min");
    return large && least;
}

}  // namespace testing_support
