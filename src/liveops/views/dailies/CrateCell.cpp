#include "liveops/views/dailies/CrateCell.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Vellgate::LiveOps::Views::Dailies {

CrateCell::CrateCell(const CrateCell& other)
    : Engine::Behaviour(other), _crateImage(other._crateImage), _openedImage(other._openedImage),
      _emptyImage(other._emptyImage), _rewardImage(other._rewardImage), _button(other._button) {}

void CrateCell::Setup(int index, ICrateCellCallbacks* callbacks, bool hasReward, const std::string& rewardIcon,
                      bool wasOpened) {
    _index = index;
    _callbacks = callbacks;
    _hasReward = hasReward;
    _opened = wasOpened;
    if (_rewardImage) _rewardImage->setSprite(rewardIcon);
    if (_button && !_clicked.active()) _clicked = _button->onClick().Subscribe([this] { OnClicked(); });
    if (_opened) ShowOpened();
    else {
        if (_crateImage) _crateImage->SetActive(true);
        if (_openedImage) _openedImage->SetActive(false);
        if (_emptyImage) _emptyImage->SetActive(false);
    }
}

void CrateCell::ShowOpened() {
    if (_crateImage) _crateImage->SetActive(false);
    if (_openedImage) _openedImage->SetActive(_hasReward);
    if (_emptyImage) _emptyImage->SetActive(!_hasReward);
}

void CrateCell::OnClicked() {
    if (!_callbacks) return;
    if (!_callbacks->CanBeClicked(_index)) {
        _callbacks->OnCellClickButWasNotAllowed();
        return;
    }
    _opening = true;
    // Paid now; the opening follows.
    _callbacks->OnCellClicked(_index);
    Engine::Handle<CrateCell> self = this;
    const auto finish = [self] {
        if (!self) return;
        self->_opening = false;
        self->_opened = true;
        self->ShowOpened();
        if (self->_callbacks) self->_callbacks->OnCrateOpened(self->_index);
    };
    if (Engine::RoutineScheduler* scheduler = Engine::RoutineScheduler::active())
        scheduler->Invoke(finish, OpeningSeconds, this);
    else finish();
}

void CrateCell::OnDestroy() {
    if (Engine::RoutineScheduler* scheduler = Engine::RoutineScheduler::active()) scheduler->CancelInvokes(this);
    Engine::Behaviour::OnDestroy();
}

void CrateCell::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _crateImage = map.Map(_crateImage);
    _openedImage = map.Map(_openedImage);
    _emptyImage = map.Map(_emptyImage);
    _rewardImage = map.Map(_rewardImage);
    _button = map.Map(_button);
}

void CrateCell::Reflect(Engine::TypeBuilder<CrateCell>& t) {
    t.Name("CrateCell")
        .Base<Engine::Behaviour>()
        .Field("_crateImage", &CrateCell::_crateImage)
        .Field("_openedImage", &CrateCell::_openedImage)
        .Field("_emptyImage", &CrateCell::_emptyImage)
        .Field("_rewardImage", &CrateCell::_rewardImage)
        .Field("_button", &CrateCell::_button);
}

} // namespace Vellgate::LiveOps::Views::Dailies
