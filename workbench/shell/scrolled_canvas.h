#pragma once

#include <array>
#include <cstdint>

#include "workbench/shell/canvas_control.h"

// One rectangle of an item, and a word its subclass may use.
struct ItemRect {
    svl::Rectangle rectangle;
    std::uint16_t word = 0;
};

// The rectangles of one item: up to eight, as many as the canvas was made
// with.
using ItemRects = std::array<ItemRect, 8>;

// How the current item is marked: not at all, outlined by exclusive or, or
// inverted. Either mark is drawn again to take it away, so marking never
// repaints.
constexpr std::int32_t kMarkNone = 0;
constexpr std::int32_t kMarkOutline = 1;
constexpr std::int32_t kMarkInvert = 2;

// A canvas of selectable items, each covering up to eight rectangles, with
// a current item (0 at first) that the arrow, Home, End and page keys and
// the mouse move. A click on an item selects it explicitly; a double click
// then activates it. A selection moved by the keyboard calls OnSelect too,
// unless the canvas notifies on clicks only.
class ScrolledCanvas : public CanvasControl {
public:
    ScrolledCanvas(svl::Window* parent, svl::ResId id, std::uint8_t rects_per_item,
                   bool notify_on_click_only);

    std::uint8_t GetCurrentItem() const { return current_; }
    std::int32_t GetMarkStyle() const { return mark_style_; }
    void SetMarkStyle(std::int32_t style) { mark_style_ = style; }

    // Makes `index` the current item: nothing when it already is; else the
    // old mark goes, the item is scrolled into view and marked, and
    // OnSelect runs when the change is explicit or the canvas notifies on
    // every change.
    void SelectItem(std::uint8_t index, bool explicit_change);
    // Scrolls each rectangle of the current item into view (kShowFromLeft).
    void ShowCurrentItem();
    // Toggles the mark of an item below GetItemCount (nothing for style
    // kMarkNone).
    void InvertItem(std::uint8_t index);
    void InvertCurrentItem() { InvertItem(current_); }

    void MouseButtonUp(const svl::MouseEvent& event) override;
    // Only the arrow, Home, End and page keys act; other keys are dropped.
    void KeyInput(const svl::KeyEvent& event) override;

protected:
    virtual std::uint16_t GetItemCount() = 0;
    // Fills the first rectangles of `rects` for the item; the base asks
    // GetItemRect for an item of one rectangle.
    virtual void GetItemRects(std::uint8_t index, ItemRects& rects);
    virtual void GetItemRect(std::uint8_t index, svl::Rectangle& rectangle);
    virtual void OnSelect() = 0;
    // On a double click; the base does nothing.
    virtual void OnActivate() {}

private:
    // The current item's rectangles, fetched anew.
    const ItemRects& FetchRects(std::uint8_t index);

    std::uint8_t current_ = 0;
    std::int32_t mark_style_ = kMarkInvert;
    std::uint8_t rects_per_item_;
    ItemRects rects_{};
    bool notify_on_click_only_;
};
