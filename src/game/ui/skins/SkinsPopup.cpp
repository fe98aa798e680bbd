/*
 * Builds the skin pages once at start, then handles browsing, buying and wearing. Two indices
 * matter: _selectedSkinIndex is the skin being looked at, while SkinsManager holds the one being
 * worn, and only BuyOrSelect carries the first over to the second. Position i in _skins is skin i
 * of the catalogue across all pages. Changes to the viewed or worn skin end in Refresh, which
 * redraws the large view, the button and the marks of every tile.
 */
#include "game/ui/skins/SkinsPopup.h"

#include <algorithm>
#include <string>

#include "engine/content/ClassRegistry.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Template.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/audio/SoundPlayer.h"
#include "game/economy/AssetName.h"
#include "game/economy/IPrice.h"
#include "game/economy/skins/SkinData.h"
#include "game/economy/skins/SkinsConfig.h"
#include "game/economy/skins/SkinsManager.h"
#include "game/ui/GridLayout.h"
#include "game/ui/skins/SkinElement.h"
#include "game/ui/skins/SkinSelectionButtonPresentor.h"

namespace game {

SE_CLASS(SkinsPopup, Popup);

void SkinsPopup::DeclareFields(engine::FieldList<SkinsPopup>& fields) {
  fields.Add("_selected", &SkinsPopup::_selected)
      .Add("_nameText", &SkinsPopup::_nameText)
      .AddRequired("_pageTemplate", &SkinsPopup::_pageTemplate)
      .AddRequired("_skinElementTemplate", &SkinsPopup::_skinElementTemplate)
      .Add("_buttonView", &SkinsPopup::_buttonView)
      .Add("_pagination", &SkinsPopup::_pagination)
      .Add("_pageToggleTemplate", &SkinsPopup::_pageToggleTemplate)
      .AddRequired("_pageParent", &SkinsPopup::_pageParent)
      .Add("_skinsCountInPage", &SkinsPopup::_skinsCountInPage)
      .Add("_columns", &SkinsPopup::_columns)
      .Add("_spacing", &SkinsPopup::_spacing)
      .Add("_toggleSpacing", &SkinsPopup::_toggleSpacing)
      .Method("NextPage", &SkinsPopup::NextPage)
      .Method("PreviousPage", &SkinsPopup::PreviousPage)
      .Method("BuyOrSelect", &SkinsPopup::BuyOrSelect);
}

int SkinsPopup::PageCount(int skinCount, int skinsPerPage) {
  // Rounds up: 10 skins at 4 a page give 13 / 4 = 3 pages, 8 give 11 / 4 = 2, and none give 0. The
  // clamp keeps a page size of 0 from dividing by zero.
  skinsPerPage = std::max(skinsPerPage, 1);
  return (skinCount + skinsPerPage - 1) / skinsPerPage;
}

int SkinsPopup::PageOf(int skinIndex, int skinsPerPage) { return skinIndex / std::max(skinsPerPage, 1); }

// BuildPages, Refresh and BuyOrSelect use this pointer unchecked, so it must be set before any of
// them runs.
void SkinsPopup::OnAwake() { _skinsConfig = &SkinsManager::Config(); }

void SkinsPopup::OnStart() {
  // Comes before anything is drawn, so the first Refresh already shows earned skins as open. The
  // pages come next because the toggles are counted from them, and ShowPage needs both.
  SkinsManager::OpenEarnedSkins();
  BuildPages();
  RebuildToggles();
  const int selected = SkinsManager::SelectedSkinIndex();
  // Opens on the page with the worn skin: skin 5 at 4 a page is on page 1, the second.
  ShowPage(PageOf(selected, _skinsCountInPage));
  ShowSkin(selected);
}

void SkinsPopup::BuildPages() {
  const std::vector<SkinData*> skins = _skinsConfig->GetAllSkins();
  const int perPage = std::max(_skinsCountInPage, 1);
  const int pages = PageCount(static_cast<int>(skins.size()), perPage);
  for (int page = 0; page < pages; ++page) {
    engine::GameObject& pageObject = engine::Instantiate(*_pageTemplate.Get(), _pageParent->transform());
    _pages.emplace_back(&pageObject);
    std::vector<engine::RectTransform*> cells;
    // With 10 skins at 4 a page, the last page takes indices 8 and 9.
    for (int index = page * perPage; index < std::min((page + 1) * perPage, static_cast<int>(skins.size())); ++index) {
      engine::GameObject& tile = engine::Instantiate(*_skinElementTemplate.Get(), pageObject.transform());
      cells.push_back(tile.GetComponent<engine::RectTransform>());
      SkinElement* element = tile.GetComponent<SkinElement>();
      // Stored even when null, so that later tiles keep the index of their skin.
      _skins.emplace_back(element);
      if (!element) continue;
      // The index is captured by value, so each tile keeps its own. A tap only previews the skin;
      // buying or wearing it is left to the button.
      element->InitView([this, index] {
        SoundPlayer::PlaySoundFx("Click");
        ShowSkin(index);
      });
      element->UpdateView(skins[static_cast<std::size_t>(index)]);
    }
    // Rows for a full page, so the last page's tiles keep their size.
    LayOutGrid(cells, _columns, PageCount(perPage, _columns), _spacing);
  }
}

void SkinsPopup::RebuildToggles() {
  engine::RectTransform* pagination = _pagination.Get();
  if (!pagination) return;
  for (const auto& child : pagination->gameObject().Children()) {
    child->SetActive(false);
    engine::Destroy(*child);
  }
  _toggles.clear();
  if (!_pageToggleTemplate) return;
  // Centres the row on the anchor: with 3 pages the middle is 1, and a spacing of 44 puts the
  // toggles at -44, 0 and 44.
  const float middle = static_cast<float>(_pages.size() - 1) / 2.0f;
  for (std::size_t page = 0; page < _pages.size(); ++page) {
    engine::GameObject& toggle = engine::Instantiate(*_pageToggleTemplate.Get(), pagination->transform());
    if (auto* rect = toggle.GetComponent<engine::RectTransform>()) {
      rect->SetAnchoredPosition({(static_cast<float>(page) - middle) * _toggleSpacing, 0.0f});
    }
    _toggles.emplace_back(toggle.GetComponent<engine::Toggle>());
  }
}

void SkinsPopup::ShowPage(int page) {
  const int pages = static_cast<int>(_pages.size());
  if (pages == 0) return;
  // Wraps both ways. With 3 pages, 3 becomes 0, and -1 becomes 2: the remainder of a negative
  // number is negative in C++, so the page count is added before the second remainder.
  _currentPage = ((page % pages) + pages) % pages;
  for (int i = 0; i < pages; ++i) {
    if (engine::GameObject* object = _pages[static_cast<std::size_t>(i)].Get()) object->SetActive(i == _currentPage);
  }
  for (std::size_t i = 0; i < _toggles.size(); ++i) {
    if (engine::Toggle* toggle = _toggles[i].Get()) toggle->SetIsOn(static_cast<int>(i) == _currentPage);
  }
}

void SkinsPopup::NextPage() {
  SoundPlayer::PlaySoundFx("Click");
  ShowPage(_currentPage + 1);
}

void SkinsPopup::PreviousPage() {
  SoundPlayer::PlaySoundFx("Click");
  ShowPage(_currentPage - 1);
}

void SkinsPopup::ShowSkin(int index) {
  _selectedSkinIndex = index;
  Refresh();
}

void SkinsPopup::Refresh() {
  const SkinData* shown = _skinsConfig->GetSkin(_selectedSkinIndex);
  if (SkinElement* selected = _selected.Get()) {
    selected->UpdateView(shown);
    // The large view is never marked as worn; the button's label tells that instead.
    selected->UpdateState(SkinsManager::IsSkinOpen(_selectedSkinIndex), false);
  }
  if (engine::Text* name = _nameText.Get()) name->SetText(shown ? AssetName(*shown) : std::string());
  if (SkinSelectionButtonPresentor* button = _buttonView.Get()) button->UpdateView(_selectedSkinIndex);
  const int worn = SkinsManager::SelectedSkinIndex();
  for (std::size_t i = 0; i < _skins.size(); ++i) {
    const int index = static_cast<int>(i);
    if (SkinElement* element = _skins[i].Get()) element->UpdateState(SkinsManager::IsSkinOpen(index), index == worn);
  }
}

void SkinsPopup::BuyOrSelect() {
  const SkinData* skin = _skinsConfig->GetSkin(_selectedSkinIndex);
  if (!skin) return;
  if (!SkinsManager::IsSkinOpen(_selectedSkinIndex)) {
    IPrice* price = skin->ShopDefaultPrice();
    // A locked skin without a price cannot be bought. Leaving here keeps the worn skin as it was,
    // since the code below would put on a skin that is still locked.
    if (!price || !price->IsCanBuy()) {
      SoundPlayer::PlaySoundFx("Click");
      return;
    }
    price->Buy();
    SkinsManager::OpenSkin(_selectedSkinIndex);
    SoundPlayer::PlaySoundFx("Upgrade_Successful");
  } else {
    SoundPlayer::PlaySoundFx("Click");
  }
  // Reached both after a purchase and for a skin already open, so a bought skin is put on at once.
  // It comes before Refresh, which reads the worn index for the label and the marks.
  SkinsManager::SetSelectedSkinIndex(_selectedSkinIndex);
  Refresh();
}

}  // namespace game
