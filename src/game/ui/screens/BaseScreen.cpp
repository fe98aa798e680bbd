/*
 * Opens popups in two stages: the lookup and the background check run inside the caller's call,
 * where they can throw, and a routine creates the objects one frame later. Each opening pushes one
 * background and one popup. ClosePopup and FastClose pop them through PopStacks and differ only in
 * how the background goes, while CloseCurrentPopup and CloseCurrentFast pass the request to the
 * top popup. The handle to the newest background is static, so all screens share it.
 */
#include "game/ui/screens/BaseScreen.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/animation/Animator.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Template.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/popups/Popup.h"
#include "game/ui/popups/PopupBackground.h"
#include "game/ui/popups/PopupsConfig.h"

namespace game {
namespace {

constexpr float kFastAnimatorSpeed = 100.0f;

// The background template, checked before anything is created.
const engine::Template& BackgroundTemplate() {
  const engine::Template* background = PopupsConfig::Instance().PopupsBackground();
  if (!background) throw std::runtime_error("PopupsConfig has no PopupsBackground");
  // OpenPopupAsync dereferences this component on the new object without a test, so the template
  // must have it on its root.
  if (!background->Root().GetComponent<PopupBackground>()) {
    throw std::runtime_error(
        fmt::format("PopupsBackground {} has no PopupBackground on its root", background->Path()));
  }
  return *background;
}

}  // namespace

SE_CLASS(BaseScreen, engine::Component);

void BaseScreen::DeclareFields(engine::FieldList<BaseScreen>& fields) {
  fields.Add("popupsParentToScale", &BaseScreen::_popupsParentToScale)
      .Method("CloseCurrentPopup", &BaseScreen::CloseCurrentPopup)
      .Method("CloseCurrentFast", &BaseScreen::CloseCurrentFast);
}

void BaseScreen::OpenByName(const std::string& popupName, const engine::ClassInfo& type,
                            OpenedCallback onOpened, std::function<void()> onClose,
                            bool skipBlackButton, bool needFast) {
  const Popup* prefab = PopupsConfig::Instance().GetPopup(popupName, type);
  if (!prefab)
    throw std::runtime_error(
        fmt::format("Popup With Name {} is not a {}", popupName, type.FullName()));
  StartOpening(*prefab, std::move(onOpened), std::move(onClose), skipBlackButton, needFast);
}

void BaseScreen::OpenByType(const engine::ClassInfo& type, OpenedCallback onOpened,
                            std::function<void()> onClose, bool skipBlackButton, bool needFast) {
  const Popup* prefab = PopupsConfig::Instance().GetPopup(type);
  if (!prefab)
    throw std::runtime_error(
        fmt::format("Popup With Type {} not exist in config", type.FullName()));
  StartOpening(*prefab, std::move(onOpened), std::move(onClose), skipBlackButton, needFast);
}

// buttonCloseNeed receives skipBlackButton unchanged: true means that a tap on the background is
// not wired to close the popup.
void BaseScreen::StartOpening(const Popup& popupPrefab, OpenedCallback onOpened,
                              std::function<void()> onClose, bool buttonCloseNeed, bool needFast) {
  // The result is unused; the call makes a bad background throw to the opener now, not from the
  // routine a frame later.
  BackgroundTemplate();
  // The step holds the prefab by reference, so the template must still exist in the next frame.
  StartRoutine(engine::Sequence()
                   .Wait(engine::Wait::Frame())
                   .Then([this, &popupPrefab, onOpened = std::move(onOpened),
                          onClose = std::move(onClose), buttonCloseNeed, needFast] {
                     OpenPopupAsync(popupPrefab, onOpened, onClose, buttonCloseNeed, needFast);
                   }));
}

void BaseScreen::OpenPopupAsync(const Popup& popupPrefab, const OpenedCallback& onOpened,
                                std::function<void()> onClose, bool buttonCloseNeed,
                                bool needFast) {
  engine::GameObject& backgroundObject = engine::Instantiate(BackgroundTemplate(), PopupsParent());
  PopupBackground& background = *backgroundObject.GetComponent<PopupBackground>();
  background.OnOpen();
  _currentBackground = &background;
  _currentPanelsP.emplace_back(&background);

  engine::GameObject& popupObject = engine::Instantiate(popupPrefab.gameObject(), PopupsParent());
  Popup& popup = *popupObject.GetComponent<Popup>();
  if (auto* animator = popupObject.GetComponent<engine::Animator>()) {
    // At speed 100 a half-second animation takes 0.005 seconds.
    animator->SetSpeed(needFast ? kFastAnimatorSpeed : 1.0f);
  }
  popup.SetParentScreen(this);
  if (onClose) popup.Callbacks().Closed.AddListener(std::move(onClose));
  // The popup is not on the stack yet, so during this callback CurrentPopupsP still ends with the
  // popup opened before it.
  if (onOpened) onOpened(popup);
  if (!buttonCloseNeed && background.Button()) {
    background.Button()->OnClick().Add(&popup, &Popup::Close);
  }
  _currentPopupsP.emplace_back(&popup);
  // Comes last, so listeners find the popup set up by onOpened and on top of the stack.
  PopupOpened.Invoke(&popup);
}

PopupBackground* BaseScreen::CurrentBackground() { return _currentBackground.Get(); }

// Null leaves the caller nothing to close: the popped popup entry was empty, no background was
// left, or the background's object is already gone.
PopupBackground* BaseScreen::PopStacks() {
  if (!_currentPopupsP.empty()) {
    engine::Handle<Popup> top = _currentPopupsP.back();
    _currentPopupsP.pop_back();
    if (!top) return nullptr;
  }
  if (_currentPanelsP.empty()) return nullptr;
  PopupBackground* background = _currentPanelsP.back().Get();
  _currentPanelsP.pop_back();
  return background;
}

void BaseScreen::ClosePopup() {
  if (PopupBackground* background = PopStacks()) background->OnClose();
}

void BaseScreen::FastClose() {
  if (PopupBackground* background = PopStacks()) engine::Destroy(background->gameObject());
}

void BaseScreen::CloseCurrentPopup() {
  if (_currentPopupsP.empty()) return;
  if (Popup* top = _currentPopupsP.back().Get()) top->Close();
}

void BaseScreen::CloseCurrentFast() {
  if (_currentPopupsP.empty()) return;
  if (Popup* top = _currentPopupsP.back().Get()) top->FastClose();
}

engine::Transform& BaseScreen::PopupsParent() {
  // Without popupsParentToScale, popups go under the screen's own transform.
  return _popupsParentToScale ? _popupsParentToScale->transform() : transform();
}

}  // namespace game
