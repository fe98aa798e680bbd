#pragma once

#include <glm/vec2.hpp>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/core/Object.h"
#include "game/ui/popups/Popup.h"

namespace engine {
class GameObject;
class RectTransform;
class Template;
class Text;
class Toggle;
}  // namespace engine

namespace game {

class SkinElement;
class SkinSelectionButtonPresentor;
class SkinsConfig;

/// The skins shop: the catalogue of the visual variant in force in pages of tiles, the
/// chosen skin large, and one button that buys it (a skin still to be opened) or puts it on.
/// Arrow buttons turn the pages, round and round; dots tell which page is shown.
class SkinsPopup final : public Popup {
 public:
  static void DeclareFields(engine::FieldList<SkinsPopup>& fields);

  static int PageCount(int skinCount, int skinsPerPage);
  static int PageOf(int skinIndex, int skinsPerPage);

  void NextPage();
  void PreviousPage();
  /// Shows skin `index` large and what the button would do with it.
  void ShowSkin(int index);
  /// Puts on the chosen skin when it is open; else pays its price and opens it, when the
  /// price can be paid now, and puts it on.
  void BuyOrSelect();

  int CurrentPage() const { return _currentPage; }
  int ShownSkinIndex() const { return _selectedSkinIndex; }
  const std::vector<engine::Handle<SkinElement>>& Skins() const { return _skins; }

 protected:
  void OnAwake() override;
  void OnStart() override;

 private:
  void BuildPages();
  void RebuildToggles();
  void ShowPage(int page);
  void Refresh();

  engine::Handle<SkinElement> _selected;
  engine::Handle<engine::Text> _nameText;
  engine::Handle<const engine::Template> _pageTemplate;
  engine::Handle<const engine::Template> _skinElementTemplate;
  engine::Handle<SkinSelectionButtonPresentor> _buttonView;
  engine::Handle<engine::RectTransform> _pagination;
  engine::Handle<const engine::Template> _pageToggleTemplate;
  engine::Handle<engine::RectTransform> _pageParent;
  int _skinsCountInPage = 4;
  int _columns = 2;
  glm::vec2 _spacing{24.0f, 24.0f};
  float _toggleSpacing = 44.0f;

  engine::Handle<SkinsConfig> _skinsConfig;
  std::vector<engine::Handle<engine::GameObject>> _pages;
  std::vector<engine::Handle<engine::Toggle>> _toggles;
  std::vector<engine::Handle<SkinElement>> _skins;
  int _selectedSkinIndex = 0;
  int _currentPage = 0;
};

}  // namespace game
