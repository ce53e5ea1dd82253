/*
 * Turns program texts and designed lengths into Qt fonts, widgets and window sizes. Lengths given
 * in twips go through px before they are compared with what Qt measures in pixels. The two sizing
 * functions read size hints, so texts, fonts and the layout must be in place before they are
 * called. What stays active afterwards is an event filter on a line edit, which remembers from one
 * event to the next whether a mouse press brought the focus.
 */
#include "common/ui/FormHelpers.h"

#include <QFocusEvent>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <algorithm>

#include "common/basResText.h"
#include "common/ui/ProgramPictures.h"
#include "platform/Environment.h"

namespace {

// Lives as a child of the box it watches, so it is deleted with the box and nobody has to keep a
// pointer to it. It sees each event before the box handles it.
class WholeTextOnFocus : public QObject {
  public:
    explicit WholeTextOnFocus(QLineEdit& box) : QObject(&box), box_(box) {
        box.installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
            case QEvent::FocusIn: {
                const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
                // A closing context menu gives back a focus the box never lost, with whatever
                // the user had selected.
                if (reason == Qt::PopupFocusReason) break;
                box_.selectAll();
                // The press that gave the focus goes on to place the cursor, which clears the
                // selection: it is made again as the button comes up, before any key is read.
                clickedIn_ = reason == Qt::MouseFocusReason;
                break;
            }
            case QEvent::FocusOut:
                if (static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
                    clickedIn_ = false;
                break;
            // A key read while the button is still down may already have replaced the text;
            // selecting again at the release would let the next key wipe out what was typed.
            case QEvent::KeyPress:
                clickedIn_ = false;
                break;
            case QEvent::MouseButtonRelease:
                // A drag has left a selection by now, which is kept; a plain click has left none.
                // With the flag cleared, the next click in the focused box just places the cursor.
                if (clickedIn_ && !box_.hasSelectedText()) box_.selectAll();
                clickedIn_ = false;
                break;
            default:
                break;
        }
        return false;
    }

  private:
    QLineEdit& box_;
    bool clickedIn_ = false;  // the focus came with a button press not yet released
};

}  // namespace

QString uiText(const std::string& text) {
    QString shown = QString::fromStdString(text);
    // The pairs go first: if lone carriage returns were replaced before them, a carriage return
    // with its line feed would end up as two breaks.
    shown.replace("\r\n", "\n");
    shown.replace("\n\r", "\n");
    shown.replace('\r', '\n');
    return shown;
}

QString uiText(int number) { return uiText(msFctResText(number)); }

int px(int twips) { return static_cast<int>(platform::twipsToPixels(twips)); }

QFont fixedPitchFont(const QString& family) {
    QFont font;
    // The named face (Courier New) is seldom installed outside Windows, and the face Qt finds for
    // the style hint alone differs from machine to machine. The families named after it are
    // fixed pitch, the first ones with Courier's character widths.
    font.setFamilies({family, QStringLiteral("Liberation Mono"), QStringLiteral("Nimbus Mono PS"),
                      QStringLiteral("Cousine"), QStringLiteral("DejaVu Sans Mono"),
                      QStringLiteral("Noto Mono"), QStringLiteral("FreeMono"),
                      QStringLiteral("monospace")});
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    return font;
}

QLabel* wrappedLabel(const char* name, Qt::Alignment alignment, double fontScale) {
    auto* label = new QLabel;
    label->setObjectName(name);
    label->setAlignment(alignment);
    label->setWordWrap(true);
    if (fontScale != 1.0) {
        QFont font = label->font();
        font.setPointSizeF(font.pointSizeF() * fontScale);
        label->setFont(font);
    }
    return label;
}

void setCommonMinimumSize(std::initializer_list<QWidget*> controls, int widthTwips,
                          int heightTwips) {
    // Width and height grow separately, and the sizes are set in a second pass because the last
    // control may be the largest. A designed 80 x 25 pixels with hints of 95 x 23 and 70 x 28
    // gives every control 95 x 28.
    QSize least(px(widthTwips), px(heightTwips));
    for (const QWidget* control : controls) least = least.expandedTo(control->sizeHint());
    for (QWidget* control : controls) control->setMinimumSize(least);
}

QHBoxLayout* programBanner(const QString& title) {
    constexpr int kLogoSize = 64;
    QLabel* logo = pictureLabel(programLogo(kLogoSize), "imgLogo");

    auto* name = new QLabel(title);
    name->setObjectName("lblTitle");
    QFont font = name->font();
    font.setPointSize(16);
    font.setBold(true);
    font.setItalic(true);
    name->setFont(font);
    QPalette palette = name->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 0, 128));
    name->setPalette(palette);

    auto* banner = new QHBoxLayout;
    banner->addWidget(logo);
    banner->addSpacing(16);
    banner->addWidget(name, 1, Qt::AlignLeft | Qt::AlignVCenter);
    return banner;
}

void openAtMinimumSize(QWidget& window, int widthTwips, int heightTwips) {
    QLayout* layout = window.layout();
    if (!layout) return;
    layout->activate();
    const QSize least = layout->totalMinimumSize();
    const int width = std::max(px(widthTwips), least.width());
    // The width is settled first because the height of wrapped text depends on it. Designed at 300
    // x 100 pixels with a layout minimum of 340 x 90 that needs 130 in height at width 340, the
    // window opens at 340 x 130.
    const int needed =
        layout->hasHeightForWidth() ? layout->totalHeightForWidth(width) : least.height();
    const int height = std::max({px(heightTwips), least.height(), needed});
    window.setMinimumSize(width, height);
    window.resize(width, height);
}

QLabel* pictureLabel(const QPixmap& picture, const char* name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setPixmap(picture);
    label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return label;
}

QListWidget* catalogNameList(QWidget* parent, int index, int widthTwips, int heightTwips) {
    auto* list = new QListWidget(parent);
    list->setObjectName(QString("lstDatabases_%1").arg(index));
    list->setSortingEnabled(true);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->setMinimumSize(px(widthTwips), px(heightTwips));
    return list;
}

std::vector<std::string> selectedListNames(const QListWidget& list) {
    std::vector<std::string> names;
    // Going row by row gives the names in list order, whatever order the user picked them in; with
    // nothing picked the result is empty.
    for (int row = 0; row < list.count(); ++row)
        if (list.item(row)->isSelected()) names.push_back(list.item(row)->text().toStdString());
    return names;
}

void selectWholeTextOnFocus(QLineEdit& box) { new WholeTextOnFocus(box); }
