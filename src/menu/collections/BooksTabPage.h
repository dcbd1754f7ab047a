#pragma once

#include "ui/views/MenuWindowTab.h"

namespace pelmora
{

class BooksDynamicLibrary;
class CoinsPanel;
class EnergyPanel;
class LivesPanel;

/// The menu's page of the collections that have started. It makes its list once a run.
class BooksTabPage : public MenuWindowTab
{
public:
    MenuWindowTabType TabType() const override { return MenuWindowTabType::Collections; }
    void OnActivate(bool silent) override;
    void OnDeactivate() override;
    void MoveToTop() override;

protected:
    void OnCreated() override;

private:
    void Build();
    void BuildList();
    void OnBooksUpdated();
    void UpdateEmptyState();

    Ref<BooksDynamicLibrary> _booksLibrary;
    Ref<CoinsPanel> _coinsPanel;
    Ref<EnergyPanel> _energyPanel;
    Ref<LivesPanel> _livesPanel;
    Ref<Node> _noBooks;
    Ref<Node> _offline;
    bool _isInitialized = false;
};

} // namespace pelmora
