#pragma once
// The vending machine's real-time side, on "CountDownPanel": the last restock ("VendingTimeOut",
// a machine left unfinished more than 32 hours refills) and the repair of an emptied machine
// ("VendingRepairStatus", "RepairStartTime"), shown as "TIME LEFT:" over an emptying bar while
// the panel shows.
//
// The machine calls in before this panel's first Start, so every operation reads the store
// itself and finds its two children on first need.
#include "engine/core/component.h"
#include "engine/platform/date_time.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class VendingMachine;

class CountDownManager : public engine::Component {
 public:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationQuit() override;
  void OnApplicationPause(bool paused) override;

  void CheckTimeOutOnVending();
  void SetNewValues();
  void UpdateRepairTimer();
  void UpdateTimer();
  void TimedOut();
  void SetStartTime();
  void FinishedWaiting();

  engine::Ref<engine::Text> countDownText;
  engine::Ref<engine::Image> countDownBar;
  engine::Ref<VendingMachine> vendingMachineManager;
  int hoursLeft = 0;
  int minutesLeft = 0;
  int secondsLeft = 0;
  bool repairingVending = false;
  int repairingStatus = 0;
  engine::DateTime repairStartTime;
  engine::DateTime timeOutTime;

 private:
  void FindChildren();
  VendingMachine* machine();
  void StartClock();
  engine::Routine UpdateClock();
  void ClockStep();
  void ShowTimeLeft();
  void SaveLastTime();

  engine::RoutineHandle clock_;
};
