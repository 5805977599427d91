#pragma once

#include "golf/model/Address.h"
#include "golf/model/ErrorMessage.h"
#include "platform/objstream/Storable.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace golf {

class GolfPlayerList;
class GolfCardList;
class GolfCompetitionList;
class GolfHandicapResetList;

class GolfPlayer;
using GolfPlayerPtr = std::shared_ptr<GolfPlayer>;

// A member of the society. Cards refer to the player record itself, so a
// player is amended in place and never replaced.
class GolfPlayer : public platform::objstream::Storable, public std::enable_shared_from_this<GolfPlayer>
{
public:
    // The fields the data file holds, in the protocol's stream form.
    static const platform::objstream::ClassForm &storedForm();

    static constexpr int MALE = 0;
    static constexpr int FEMALE = 1;
    static constexpr int PLAYER = 0;
    static constexpr int NON_PLAYER = 1;
    static constexpr int imageWidth = 83;
    static constexpr int imageHeight = 100;

    // The highest and lowest initial handicap a typed text may give.
    static constexpr float MaxInitialHandicap = 28.0f;
    static constexpr float MinInitialHandicap = -6.0f;

    // imageWidth x imageHeight RGB pixels, row by row. Never changed in
    // place, so clones share them.
    using PhotoPixels = std::vector<qint32>;

    // Empty names, a new address, handicap 0.0 without date, no photo, male,
    // playing, 3-card rule on.
    GolfPlayer();
    // For the reader, which sets every stored field next.
    explicit GolfPlayer(platform::objstream::FilledByStream);

    // getFullName(true).
    QString toString() const;
    // A copy with its own address; the photo pixels are shared.
    GolfPlayerPtr clone() const;

    void setSurname(const QString &surname);
    void setSex(int sex);
    // Null for no photo; otherwise exactly imageWidth x imageHeight pixels,
    // else std::invalid_argument.
    void setPhotoPixels(std::shared_ptr<const PhotoPixels> pixels);
    // setInitialHandicap(text), then the handicap date becomes now.
    void setNewHandicap(const QString &text);
    void setIsPlaying(int playing);
    // Parses the text, limits it to -6.0 .. 28.0 and rounds it to one
    // decimal; a text that is no number changes nothing.
    void setInitialHandicap(const QString &text);
    // Limits the value to at most 28.0, nothing else.
    void setInitialHandicap(float handicap);
    // The handicap date becomes now, then the parsed value is stored as it
    // is; a text that is no number leaves the handicap (not the date).
    void setHandicap(const QString &text);
    void setHandicap(float handicap);
    void setFirstName(const QString &firstName);
    void set3CardRule(bool applies);
    void setPlayerAddress(AddressPtr address);
    // Rewrites the playing handicap of every card of this player, practice
    // and competition, from his handicap history in the file's lists. The
    // player must be held by a shared_ptr.
    void resetHandicaps(const GolfCardList &cardList, const GolfHandicapResetList &resetList,
        const GolfCompetitionList &competitionList);

    bool isValid();

    const QString &getSurname() const { return Surname; }
    int getSex() const { return sex; }
    int getPlaying() const { return isPlaying; }
    // Null for no photo.
    const std::shared_ptr<const PhotoPixels> &getPhotoPixels() const { return photo; }
    bool hasPhoto() const { return photo != nullptr; }
    // How many pixels the photo has; 0 for none.
    qint64 photoSize() const { return photo ? qint64(photo->size()) : 0; }
    float getInitialHcap() const { return initialHcap; }
    const std::optional<qint64> &getHandicapDate() const { return HcapDate; }
    // Surname first ("Lee, Ann") when true, else "Ann Lee".
    QString getFullName(bool surnameFirst) const;
    const QString &getFirstName() const { return FirstName; }
    const ErrorMessage &getError() const { return errorMsg; }
    const ErrorMessage &getErrorMsg() const { return errorMsg; }
    bool get3CardRule() const { return Hcap3Card; }
    const AddressPtr &getPlayerAddress() const { return PlayerAddress; }

    // Removes this player from the list and all of his cards from the
    // practice card list; competition cards are kept elsewhere.
    void deletePlayer(GolfPlayerList &playerList, GolfCardList &cardList);
    // Surname, then first name, case-sensitive: negative, 0 or positive.
    int compareTo(const GolfPlayer &other) const;
    // Takes over the edited copy unless another player has its names or it
    // is not valid; the list is re-sorted.
    bool amend(GolfPlayer &newValues, GolfPlayerList &playerList);
    // Takes over everything but the playing status.
    void amend(const GolfPlayer &newValues);
    // Refuses a player whose names are already listed; does not validate.
    // The player must be held by a shared_ptr.
    bool addPlayer(GolfPlayerList &playerList);

private:
    QString Surname;
    QString FirstName;
    ErrorMessage errorMsg;
    AddressPtr PlayerAddress;
    float initialHcap = 0.0f;
    std::optional<qint64> HcapDate;
    std::shared_ptr<const PhotoPixels> photo;
    qint32 sex = MALE;
    qint32 isPlaying = PLAYER;
    bool Hcap3Card = true;
};

} // namespace golf
