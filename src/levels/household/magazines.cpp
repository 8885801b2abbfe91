// Someone fetches a magazine from the lounge, sits down with it and reads for a while.
#include "levels/kit/level_script.h"

namespace bloom {

// The two magazine levels: he reads on the couch, she in bed. Each names its reader, the hand that carries the
// magazine, and what appears with the reading pose.
class MagazineReading : public LevelScript {
public:
    Ref<Object> readingCam, bookPick, sofaInteract, initPos, husbandSitPos;
    SCENE_FIELDS(readingCam, bookPick, sofaInteract, initPos, husbandSitPos)

protected:
    struct Reader {
        Object& model;
        Object& ikActivator;
        IKControl& hands;
        Object& handCopy;
        Object& grip;
        std::string sitInstruction;
    };

    virtual Reader reader() const = 0;
    virtual void takeTheView() const = 0;
    virtual void settle() const = 0;  // what the reading pose adds, once she or he is seated

    void onStart() override {
        const Reader who = reader();
        auto& magazine = bookPick->get<pickableObject>();
        magazine._IK = who.hands;
        magazine.handChildObject = who.handCopy;
        magazine.IKObject = who.grip;
        takeTheView();
        armPick(bookPick, &MagazineReading::MagazinePicked);
        instruct("Go to the TV Lounge and pick magazine. ");
    }

private:
    void MagazinePicked() {
        instruct(reader().sitInstruction);
        disarmPick(bookPick);
        armEngage(sofaInteract, &MagazineReading::SofaInteracted);
    }

    // The seat goes out of play at once, so that a second press cannot start the reading over.
    void SofaInteracted() {
        disarmEngage(sofaInteract);
        const Reader who = reader();
        showAt(who.model, husbandSitPos);
        setFlag(who.model, "read");
        settle();
        cutTo(readingCam);
        refs().husbandArms->hide();
        who.ikActivator.show();
        start(HusbandReading());
    }

    Routine HusbandReading() {
        controls().hide();
        refs().miniMap->hide();
        co_await seconds(4);
        succeed();
    }
};

// David reads on the couch, played through his own eyes.
class Level_HusbandMagazine : public MagazineReading {
    Object& husbandModel() const { return husband(); }
    Object& husbandIKActivator() const { return props().IKActivatorMagazineHusband; }

    Reader reader() const override {
        return {husbandModel(),           husbandIKActivator(),  props().husbandIKCntrol,
                props().husbandHandPaper, props().husbandIKHand, "Sit on the couch to read. "};
    }
    void takeTheView() const override { playAsHusband(initPos); }
    void settle() const override {}
};
REGISTER_COMPONENT(Level_HusbandMagazine)

// Amanda takes it to bed and reads propped up against the pillows.
class Level_MotherMagazine : public MagazineReading {
    Object& momModel() const { return posedMother(); }
    Object& momIKActivator() const { return props().IKActivatorMagazineMom; }

    Reader reader() const override {
        return {momModel(),           momIKActivator(),  hands(),
                props().momHandPaper, props().momIKHand, "Go to your bedroom and sit on bed to read. "};
    }
    void takeTheView() const override { playFromSpot(initPos); }
    // Propped up against the pillows, as the bed's reading camera expects her.
    void settle() const override {
        setFlag(momModel(), "laying");
        props().momMagazineSailor->show();
    }
};
REGISTER_COMPONENT(Level_MotherMagazine)

}  // namespace bloom
