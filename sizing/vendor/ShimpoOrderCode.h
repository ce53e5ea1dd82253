#pragma once

// The order code of an ABLE servo planetary reducer, composed position by position from fixed
// menus: model, input, frame, ratio, backlash, motor attachment, bushing and up to three
// modification letters. The menus are data; the rules that tie the ratios to the model, check
// frame and ratio against the reducer data and place the modification letters live here, apart
// from the configurator window.

#include <array>
#include <functional>
#include <string>
#include <vector>

// One tool of a menu: its key, caption, tick mark and whether it is offered.
struct OrderCodeTool {
    std::string key;
    std::string caption;
    bool marked = false;
    bool visible = true;
    bool enabled = true;
};

// The menu of one code position and the button that opens it.
struct OrderCodeMenu {
    std::string bandKey;        // "MnuModel" ...
    std::string buttonKey;      // "cboModel" ...
    std::string buttonCaption;  // "Model" ...
    std::string heading;        // "MODEL" ...
    std::vector<OrderCodeTool> tools;
};

inline constexpr int kOrderCodePositions = 8;
enum OrderCodePosition : int {
    kModelPosition = 0,
    kInputPosition = 1,
    kFramePosition = 2,
    kRatioPosition = 3,
    kBacklashPosition = 4,
    kAttachmentPosition = 5,
    kBushingPosition = 6,
    kModificationPosition = 7,
};

// What a menu choice did.
enum class OrderCodeChoice {
    Taken,              // the code or the marks changed
    Unchanged,          // the tool was already the one chosen
    FrameRatioRefused,  // the reducer data have no such frame and ratio
    AllPositionsTaken,  // no free modification position (text 625, code 2021)
    Position3Taken,     // position 3 holds another letter (text 623, code 2020)
};

// Tells whether the reducer data hold a frame (one letter) with a ratio (its two-digit code).
using FrameRatioCheck = std::function<bool(const std::string& frame, const std::string& ratio)>;

class ShimpoOrderCode {
  public:
    // The initial code VRAFD0501450000000 with its tools marked.
    ShimpoOrderCode();

    // The code of a position, as its code label shows it.
    const std::string& code(int position) const {
        return codes_[static_cast<std::size_t>(position)];
    }
    // The whole order code, the eight positions joined.
    std::string orderCode() const;
    const OrderCodeMenu& menu(int position) const {
        return menus_[static_cast<std::size_t>(position)];
    }

    // Chooses the tool at that place of a position's menu. A frame or ratio choice is checked
    // first against the reducer data; a refused choice changes nothing.
    OrderCodeChoice choose(int position, int tool, const FrameRatioCheck& exists);

  private:
    OrderCodeChoice chooseModel(int tool);
    OrderCodeChoice chooseModification(int tool);
    void unmarkFirst(int position, int from, int to);
    void mark(int position, int tool, bool marked = true);
    bool marked(int position, int tool) const;
    int findLetter(char letter) const;
    void putModificationsInOrder();
    void showModificationCode();

    std::array<OrderCodeMenu, kOrderCodePositions> menus_;
    std::array<std::string, kOrderCodePositions> codes_;
    std::array<std::string, 3> mods_{"0", "0", "0"};
};

// The ratio code a ratio tool writes and the number the reducer data store for it: "05" -> 5.
double ratioCodeValue(const std::string& ratioCode);
