#include "tests/support/ui/WindowLayout.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStackedWidget>
#include <QTabWidget>
#include <QWidget>
#include <functional>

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

// The viewport of a scroll area shows part of what it holds, a page larger than itself.
bool isScrolledView(const QWidget& widget) {
    const auto* area = qobject_cast<const QAbstractScrollArea*>(widget.parentWidget());
    return area && area->viewport() == &widget;
}

void checkChildren(const QWidget& parent, std::vector<std::string>& faults) {
    // The windows of an MDI area are stacked and moved by the user, and checked on their own.
    if (isScrolledView(parent) && qobject_cast<const QMdiArea*>(parent.parentWidget())) return;
    const bool scrolled = isScrolledView(parent);
    std::vector<const QWidget*> shown;
    for (const QObject* object : parent.children()) {
        const auto* child = qobject_cast<const QWidget*>(object);
        if (!child || child->isWindow() || !child->isVisible()) continue;
        // A widget of no size takes no room (an empty title bar put in place of a dock's).
        if (child->geometry().isEmpty()) {
            checkText(*child, faults);
            continue;
        }
        shown.push_back(child);
    }
    for (size_t i = 0; i < shown.size(); ++i) {
        const QWidget& child = *shown[i];
        if (scrolled) {
            checkChildren(child, faults);
            continue;
        }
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

// A page's name in pictures and faults: the words of its tab ("Add. Data" gives "Add_Data"), else
// its own name, else its place.
std::string pageName(const QStackedWidget& stack, int index) {
    QString name;
    if (const auto* tabs = qobject_cast<const QTabWidget*>(stack.parentWidget())) {
        QString caption = tabs->tabText(index).remove('&');
        for (QChar& c : caption)
            if (!c.isLetterOrNumber()) c = ' ';
        name = caption.simplified().replace(' ', '_');
    }
    if (name.isEmpty()) name = stack.widget(index)->objectName();
    if (name.isEmpty()) name = "page_" + QString::number(index);
    return name.toStdString();
}

// The page stacks a user sees in the widget, itself included, the windows of an MDI area left
// out: they are checked on their own.
std::vector<QStackedWidget*> shownPageStacks(QWidget& within) {
    std::vector<QStackedWidget*> stacks;
    if (auto* itself = qobject_cast<QStackedWidget*>(&within)) stacks.push_back(itself);
    for (QStackedWidget* stack : within.findChildren<QStackedWidget*>()) {
        bool inMdiArea = false;
        for (QWidget* above = stack->parentWidget(); above && above != &within;
             above = above->parentWidget())
            inMdiArea = inMdiArea || qobject_cast<QMdiArea*>(above);
        if (!inMdiArea) stacks.push_back(stack);
    }
    std::erase_if(stacks, [](const QStackedWidget* stack) {
        return !stack->isVisible() || stack->count() < 2;
    });
    return stacks;
}

// Turns the stack to a page as the user does: through its tab where it has tabs.
void turnTo(QStackedWidget& stack, int index) {
    if (auto* tabs = qobject_cast<QTabWidget*>(stack.parentWidget()))
        tabs->setCurrentIndex(index);
    else
        stack.setCurrentIndex(index);
}

// Visits every page of the stacks within the widget that it does not show now, one at a time,
// pages inside those pages too, and turns each stack back to the page it showed.
void visitOtherPages(QWidget& within, const std::string& prefix,
                     const std::function<void(const std::string&)>& visit) {
    for (QStackedWidget* stack : shownPageStacks(within)) {
        const int shown = stack->currentIndex();
        for (int index = 0; index < stack->count(); ++index) {
            if (index == shown) continue;
            turnTo(*stack, index);
            const std::string name = prefix + pageName(*stack, index);
            visit(name);
            visitOtherPages(*stack->widget(index), name + "-", visit);
        }
        turnTo(*stack, shown);
    }
}

}  // namespace

std::vector<std::string> layoutFaults(QWidget& window) {
    if (!window.isVisible()) window.show();
    // A layout that grows asks its parent's layout to follow in an event of its own, one level
    // of nesting per pass, as the running event loop does before the user sees the window.
    for (int pass = 0; pass < 8; ++pass) QApplication::processEvents();
    std::vector<std::string> faults;
    checkChildren(window, faults);
    return faults;
}

std::vector<std::string> layoutFaultsOpenedAndSmallest(QWidget& window, const std::string& name) {
    std::vector<std::string> faults;
    // The page the window shows, then each of its other pages.
    const auto check = [&](const std::string& state, const std::string& picture) {
        const auto checkPage = [&](const std::string& page) {
            const std::string where = page.empty() ? state : state + ", " + page;
            const std::string file = name + "-" + (page.empty() ? "" : page + "-") + picture;
            for (const std::string& fault : layoutFaults(window))
                faults.push_back(where + ": " + fault);
            if (!saveScreenshot(window, file)) faults.push_back(where + ": no picture " + file);
        };
        checkPage("");
        visitOtherPages(window, "", checkPage);
    };
    check("opened", "opened");
    const QSize smallest = window.minimumSizeHint().expandedTo(window.minimumSize());
    if (auto* frame = qobject_cast<QMdiSubWindow*>(window.parentWidget())) {
        if (frame->isMaximized()) frame->showNormal();
        frame->resize(frame->size() - window.size() + smallest);
    } else {
        if (window.isMaximized()) window.showNormal();
        window.resize(smallest);
    }
    QApplication::processEvents();
    check("smallest", "min");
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
