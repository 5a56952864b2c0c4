#include "server/extras/FPSCounter.h"

#include <algorithm>

#include "engine/input/Keyboard.h"
#include "engine/layout/Layout.h"
#include "engine/layout/Props.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Text.h"

namespace tilewyrm::OrbenoFW {
namespace {

/// The first frames of a scene are slow for other reasons.
constexpr float kWarmUpSeconds = 0.5f;
constexpr float kNoMinimumYet = 999.9f;

constexpr Color kRed{1, 0, 0};
constexpr Color kYellow{1, 1, 0};
constexpr Color kGreen{0, 1, 0};

Ref<FPSCounter>& LastMade() {
    return Engine::Service<Ref<FPSCounter>>();
}

std::string OneDecimal(float value) {
    return fmt::format("{:.1f}", value);
}

}  // namespace

FPSCounter* FPSCounter::instance() {
    return LastMade().Get();
}

void FPSCounter::Load(const Props& props) {
    developmentBuild = props.Flag("developmentBuild", developmentBuild);
    interval = props.Number("interval", interval);
    gradientRange = props.Vector("gradientRange", gradientRange);
    showLogoOnResultsScreen = props.Flag("showLogoOnResultsScreen", showLogoOnResultsScreen);
    showHideButton = props.String("showHideButton", showHideButton);
    acceptInput = props.Flag("acceptInput", acceptInput);
    Rate = props.Number("Rate", Rate);
}

void FPSCounter::Awake() {
    LastMade() = this;
    keyConnection = Keyboard::Instance().keyPressed.Connect([this](const std::string& key) {
        // While a field is being edited, its keys are its own.
        if (key == showHideButton && !Keyboard::Instance().focus) keyWentDown = true;
    });
}

void FPSCounter::OnDestroy() {
    Keyboard::Instance().keyPressed.Disconnect(keyConnection);
}

void FPSCounter::Start() {
    Screen::Instance().verticalSync = false;
    Screen::Instance().targetFrameRate = static_cast<int>(Rate);
    if (!developmentBuild) return;
    view = &Layout::Instantiate("UIPrefab/Dev/FPSCounter", GetNode());
    Invoke(kWarmUpSeconds, [this] { Reset(); });
}

void FPSCounter::Update() {
    if (!view) return;
    if (std::exchange(oldDisplayType, displayType) != displayType && displayType == GUIType::DisplayRunning) Reset();

    if (std::exchange(keyWentDown, false) && acceptInput && displayType != GUIType::DisplayResults) {
        displayType = displayType == GUIType::DisplayRunning ? GUIType::DisplayNothing : GUIType::DisplayRunning;
    }
    if (displayType == GUIType::DisplayNothing) return;
    if (displayType == GUIType::DisplayRunning) GetFPS();
    if (std::exchange(reset, false)) Reset();
}

void FPSCounter::LateUpdate() {
    if (!view) return;
    view->Bind<Node>("readout")->SetActive(displayType == GUIType::DisplayRunning);
    view->Bind<Node>("results")->SetActive(displayType == GUIType::DisplayResults);
    if (displayType == GUIType::DisplayRunning) ShowReadout();
    if (displayType == GUIType::DisplayResults) ShowResults();
}

void FPSCounter::StartBenchmark() {
    Reset();
    displayType = GUIType::DisplayRunning;
}

void FPSCounter::StopBenchmark() {
    displayType = GUIType::DisplayResults;
}

void FPSCounter::Reset() {
    tStamp = tStampTemp = Time::Now();
    totalFrameCount = tempFrameCount = 0;
    currentFPS = averageFPS = maximumFPS = 0;
    minimumFPS = kNoMinimumYet;
}

void FPSCounter::GetFPS() {
    ++totalFrameCount;
    ++tempFrameCount;
    const double now = Time::Now();
    if (now - tStampTemp <= interval) return;

    currentFPS = static_cast<float>(tempFrameCount / (now - tStampTemp));
    averageFPS = static_cast<float>(totalFrameCount / (now - tStamp));
    minimumFPS = std::min(minimumFPS, currentFPS);
    maximumFPS = std::max(maximumFPS, currentFPS);
    tempFrameCount = 0;
    tStampTemp = now;

    currentFPSText = "FPS " + OneDecimal(currentFPS);
    avgFPSText = OneDecimal(averageFPS);
    minFPSText = OneDecimal(minimumFPS);
    maxFSPText = OneDecimal(maximumFPS);
    readingColor = EvaluateGradient(currentFPS);
}

Color FPSCounter::EvaluateGradient(float f) const {
    const float place = std::clamp((f - gradientRange.x) / (gradientRange.y - gradientRange.x), 0.f, 1.f);
    return place < 0.5f ? Color::Mix(kRed, kYellow, place * 2) : Color::Mix(kYellow, kGreen, place * 2 - 1);
}

void FPSCounter::ShowReadout() const {
    view->Bind<Text>("readout/current")->SetText(currentFPSText);
    view->Bind<Text>("readout/current")->SetColor(readingColor);
    view->Bind<Text>("readout/average")->SetText(avgFPSText);
    view->Bind<Text>("readout/minimum")->SetText(minFPSText);
    view->Bind<Text>("readout/maximum")->SetText(maxFSPText);
}

void FPSCounter::ShowResults() const {
    view->Bind<Node>("results/logo")->SetActive(showLogoOnResultsScreen);
    view->Bind<Text>("results/average")->SetText(avgFPSText);
    view->Bind<Text>("results/average")->SetColor(EvaluateGradient(averageFPS));
    view->Bind<Text>("results/minimum")->SetText(minFPSText);
    view->Bind<Text>("results/maximum")->SetText(maxFSPText);
}

}  // namespace tilewyrm::OrbenoFW
