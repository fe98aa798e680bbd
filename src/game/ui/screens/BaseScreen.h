#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/content/ClassRegistry.h"
#include "engine/content/Fields.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "game/core/events/Notification.h"
#include "game/ui/popups/Popup.h"

namespace engine {
class RectTransform;
}

namespace game {

class PopupBackground;

/// A screen that opens the popups of PopupsConfig over dimming backgrounds and keeps them in
/// a stack, the last opened on top, each with its own background.
///
/// Opening looks the template up at once (a name missing from the configuration throws before
/// anything is created) and creates the background and the popup in the next frame, under
/// `popupsParentToScale`. Popups opened in the same frame are created in call order.
class BaseScreen : public engine::Component {
 public:
  /// Every popup a screen has opened, right after it is set up.
  static inline const Notification<Popup*> PopupOpened;

  static void DeclareFields(engine::FieldList<BaseScreen>& fields);

  /// Opens the popup named `popupName` (its template's root object). `onOpened` gets the popup
  /// once it exists, before its first frame; `onClose` joins its Closed callbacks. Unless
  /// `skipBlackButton`, a tap on the background closes it; `needFast` runs its animator at
  /// speed 100. Throws std::runtime_error when no popup has that name, or when it is not a T.
  template <class T>
  void OpenPopup(const std::string& popupName, std::function<void(T&)> onOpened = {},
                 std::function<void()> onClose = {}, bool skipBlackButton = false,
                 bool needFast = false) {
    OpenByName(popupName, engine::ClassRegistry::Of<T>(), Erase(std::move(onOpened)),
               std::move(onClose), skipBlackButton, needFast);
  }
  /// Opens the first popup of the configuration that is a T; as above, throwing when there is
  /// none.
  template <class T>
  void OpenPopup(std::function<void(T&)> onOpened = {}, std::function<void()> onClose = {},
                 bool skipBlackButton = false, bool needFast = false) {
    OpenByType(engine::ClassRegistry::Of<T>(), Erase(std::move(onOpened)), std::move(onClose),
               skipBlackButton, needFast);
  }

  /// Pops the top popup (whichever popup asks) and, unless that entry is gone already, the top
  /// background, which fades itself out.
  void ClosePopup();
  /// As ClosePopup, but the background is destroyed at once.
  void FastClose();
  /// Close / FastClose on the top popup, if there is one.
  void CloseCurrentPopup();
  void CloseCurrentFast();

  /// The open popups, oldest first; an entry is empty once its popup is gone.
  const std::vector<engine::Handle<Popup>>& CurrentPopupsP() const { return _currentPopupsP; }
  /// Their backgrounds, in the same order.
  const std::vector<engine::Handle<PopupBackground>>& CurrentPanelsP() const {
    return _currentPanelsP;
  }
  /// The background created last, by any screen, while it exists: closing a popup does not
  /// give the one below its background back.
  static PopupBackground* CurrentBackground();

 private:
  using OpenedCallback = std::function<void(Popup&)>;

  template <class T>
  static OpenedCallback Erase(std::function<void(T&)> onOpened) {
    if (!onOpened) return {};
    return [callback = std::move(onOpened)](Popup& popup) { callback(static_cast<T&>(popup)); };
  }

  void OpenByName(const std::string& popupName, const engine::ClassInfo& type,
                  OpenedCallback onOpened, std::function<void()> onClose, bool skipBlackButton,
                  bool needFast);
  void OpenByType(const engine::ClassInfo& type, OpenedCallback onOpened,
                  std::function<void()> onClose, bool skipBlackButton, bool needFast);
  void StartOpening(const Popup& popupPrefab, OpenedCallback onOpened,
                    std::function<void()> onClose, bool buttonCloseNeed, bool needFast);
  void OpenPopupAsync(const Popup& popupPrefab, const OpenedCallback& onOpened,
                      std::function<void()> onClose, bool buttonCloseNeed, bool needFast);
  // Pops the top popup and its background; the background if it is to go.
  PopupBackground* PopStacks();
  engine::Transform& PopupsParent();

  engine::Handle<engine::RectTransform> _popupsParentToScale;
  std::vector<engine::Handle<Popup>> _currentPopupsP;
  std::vector<engine::Handle<PopupBackground>> _currentPanelsP;
  static inline engine::Handle<PopupBackground> _currentBackground;
};

}  // namespace game
