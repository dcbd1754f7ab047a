#pragma once

#include "ui/windows/BaseWindowAnimatedScaleAlpha.h"

namespace pelmora
{

class Label;

/// Explains a feature on a few pages, each with a picture, a title and a text. Every showing starts at the first.
class PagedExplanationWindow : public BaseWindowAnimatedScaleAlpha
{
public:
    void OnStartShow() override;

protected:
    /// The texts are "<prefix>_title_{0}", "<prefix>_description_{0}", "<prefix>_btn_next" and "<prefix>_btn_ok".
    explicit PagedExplanationWindow(std::string keyPrefix) : _keyPrefix(std::move(keyPrefix)) {}

    void Build() override;
    /// Adds one child for each page's picture.
    virtual void BuildPages(Node& pages) = 0;

    virtual void MarkSeen() = 0;
    /// The number in the keys of a page's texts.
    virtual int TextNumber(int page) const { return page; }
    virtual void OnPageShown(int /*page*/) {}
    virtual void OnLeft(bool /*readToTheEnd*/) {}

private:
    int PageCount() const;
    void ShowPage(int page);
    void ShowDots(int page);
    void OnNext();
    void Leave(bool readToTheEnd);

    std::string _keyPrefix;
    Ref<Node> _scrollSnap;
    Ref<Node> _dots;
    Ref<Node> _closeButton;
    Ref<Label> _titleText;
    Ref<Label> _descriptionText;
    Ref<Label> _buttonText;
    int _currentElementIndex = 0;
};

} // namespace pelmora
