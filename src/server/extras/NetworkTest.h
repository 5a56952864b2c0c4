#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "server/Network.h"

namespace tilewyrm {

class Button;
class Image;
class InputField;
class Slider;
class Sprite;
class Text;

/// A developer's screen with a button for each operation of the game-server client. Results go to the log.
class NetworkTest final : public Component {
public:
    void Load(const Props& props) override;

    void OnClickStartDownload();
    /// Pauses or resumes the download.
    void OnClickStop();
    /// Fills the grid's next image, if one is left.
    void ShowImage(const Sprite& sp);

private:
    void Start() override;

    void LogIn();
    void EnterServer();
    void CreateCharacter();
    void UploadScores();
    void FetchBoards();
    void FetchConfiguration();
    void FetchMail();
    void DownloadBundles();
    void OnBundleProgress(const OrbenoFW::Network::DownloadData& event);
    void ShowProgress(int64_t now, int64_t total);

    Slider* ProgressBar = nullptr;
    Text* SliderValue = nullptr;
    Button* pauseBtn = nullptr;
    /// What the direct download fetches.
    std::string Url;
    InputField* userField = nullptr;
    InputField* pwdField = nullptr;
    InputField* inNickname = nullptr;
    InputField* inLibaoCard = nullptr;
    Node* ImgGrid = nullptr;
    std::vector<Image*> imgList;
    size_t imgIndex = 0;
    OrbenoFW::Network& net = OrbenoFW::Network::instance();
};

}  // namespace tilewyrm
