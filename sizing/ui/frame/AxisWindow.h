#pragma once

// What the five windows of an axis share: the slot they carry in their tag, their caption of
// kind name and axis title, the activation that marks their entry in the project tree, a close
// box that only minimises them (the program alone unloads them), and what another window
// changed of their axis (AxisNotifier).

#include <QString>
#include <QWidget>

#include "sizing/ui/frame/AxisNotifier.h"

// The five kinds of axis window, in the order of their entries in the project tree.
enum class AxisWindowKind { Design = 0, Profile = 1, Select = 2, Report = 3, Graphs = 4 };
constexpr int kAxisWindowKinds = 5;

class AxisWindow : public QWidget {
    Q_OBJECT
  public:
    // nNameText: the string-table text of the window's name.
    AxisWindow(AxisWindowKind kind, int nNameText, QWidget* parent = nullptr);
    ~AxisWindow() override;

    AxisWindowKind kind() const { return kind_; }
    // The slot number the window belongs to, as text (the window's Tag).
    const QString& Tag() const { return tag_; }
    void setTag(const QString& tag) { tag_ = tag; }
    // The slot read back from the tag; 0 when it holds none.
    int slot() const;

    // Sets the caption: the window's name, " - " and the axis title, or the slot number when
    // the axis has no title.
    void mSubSetFormCaption();
    // The window becomes the active one: its tree entry is marked; the first activation also
    // builds its caption and contents.
    void Form_Activate();
    // While the frame builds the window into a new set, its activations draw nothing (the graphs
    // window skips its redraw); the frame lifts the hold when the window stands.
    void holdActivationDrawing(bool bHold) { activationDrawingHeld_ = bHold; }
    // Redraws the window's contents in the units of the current unit system.
    virtual void mSubUpdateToUnitSystem() = 0;
    // Unloads the window for good (the close box only minimises it).
    void unload();

  signals:
    // The window has drawn its contents anew.
    void redrawn();

  protected:
    void closeEvent(QCloseEvent* event) override;
    // The work of the first activation after the caption; the kinds add their contents.
    virtual void firstActivation() {}
    // The work of every later activation, before the tree mark.
    virtual void laterActivation() {}
    // The work of every activation, after the first activation's and the tree mark.
    virtual void everyActivation() {}
    // The caption was set anew (first activation or a new axis title).
    virtual void captionChanged() {}
    // A window of this window's axis changed something of it (see AxisNotifier): the kinds that
    // show it redraw it, without telling anyone back.
    virtual void axisChanged(int /*nAxisID*/, AxisChange /*change*/) {}
    bool activationDrawingHeld() const { return activationDrawingHeld_; }

  private:
    AxisWindowKind kind_;
    int nameText_;
    QString tag_;
    bool firstActivation_ = true;
    bool unloading_ = false;
    bool activationDrawingHeld_ = false;
};
