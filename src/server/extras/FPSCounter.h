#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

namespace tilewyrm::OrbenoFW {

/// A developer's overlay: a running readout of the frame rate, or a benchmark's results. Its fonts, logo and placement
/// are those of the layout "UIPrefab/Dev/FPSCounter".
class FPSCounter final : public Component {
public:
    enum class GUIType { DisplayRunning, DisplayResults, DisplayNothing };

    /// The overlay that was made last, while it lives.
    static FPSCounter* instance();

    void Load(const Props& props) override;

    void StartBenchmark();
    void StopBenchmark();
    void Reset();
    /// Counts a frame, and takes a reading when `interval` has passed.
    void GetFPS();
    /// From red through yellow to green over `gradientRange`.
    Color EvaluateGradient(float f) const;

    /// When false, the overlay only sets the frame rate. True in unoptimised builds, or where a layout says so.
#ifdef __OPTIMIZE__
    bool developmentBuild = false;
#else
    bool developmentBuild = true;
#endif
    float interval = 0.25f;
    GUIType displayType = GUIType::DisplayRunning;
    Vec2 gradientRange{15, 60};
    bool showLogoOnResultsScreen = true;
    std::string showHideButton = "backspace";
    bool acceptInput = true;
    /// Asks for a fresh measurement.
    bool reset = false;
    /// The target frame rate.
    float Rate = 60;

    float currentFPS = 0;
    float averageFPS = 0;
    float minimumFPS = 0;
    float maximumFPS = 0;

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

    void ShowReadout() const;
    void ShowResults() const;

    int totalFrameCount = 0;
    int tempFrameCount = 0;
    double tStamp = 0;
    double tStampTemp = 0;
    std::string currentFPSText = "FPS 0.0";
    std::string avgFPSText = "0.0";
    std::string minFPSText = "0.0";
    std::string maxFSPText = "0.0";
    Color readingColor = {0, 1, 0};
    GUIType oldDisplayType = GUIType::DisplayNothing;
    bool keyWentDown = false;
    Signal<>::Connection keyConnection = 0;
    Node* view = nullptr;
};

}  // namespace tilewyrm::OrbenoFW
