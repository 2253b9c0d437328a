#include "shell/mainsettings.h"

#include "shell/settings.h"

namespace quorvel {

void MainSettings::load(const Settings& s, const std::string& dataFolder) {
    const MainSettings d;
    supp = s.readBool("supp", d.supp);
    metam = s.readBool("metam", d.metam);
    putp = s.readString("putp", dataFolder);
    zvuk = s.readInt("zvuk", d.zvuk);
    window = s.readBool("window", d.window);
    left = s.readInt("left", d.left);
    top = s.readInt("top", d.top);
    height = s.readInt("height", d.height);
    width = s.readInt("width", d.width);
    polya = s.readInt("polya", d.polya);
    kolorm = s.readInt("kolorm", d.kolorm);
    f2 = s.readInt("f2", d.f2);
    baza = s.readString("baza", d.baza);
    stroki = s.readBool("stroki", d.stroki);
    zzvuk = s.readBool("zzvuk", d.zzvuk);
    mini = s.readBool("mini", d.mini);
    sinons = s.readBool("sinons", d.sinons);
    sinons2 = s.readBool("sinons2", d.sinons2);
    simm = s.readBool("simm", d.simm);
    pampam = s.readBool("pampam", d.pampam);
    enter = s.readBool("enter", d.enter);
    slovoformy = s.readBool("slovoformy", d.slovoformy);
    sluzhebnye = s.readBool("sluzhebnye", d.sluzhebnye);
    perenoss = s.readInt("perenoss", d.perenoss);
    if (perenoss <= 2)
        perenoss = 2;
    copy = s.readBool("copy", d.copy);
    ruch = s.readBool("ruch", d.ruch);
    avto = s.readBool("avto", d.avto);
    simv1 = s.readString("simv1", d.simv1);
    simv2 = s.readString("simv2", d.simv2);
    simv3 = s.readString("simv3", d.simv3);
    dva_s = s.readBool("dva_s", d.dva_s);
    tri_s = s.readBool("tri_s", d.tri_s);
    shabb = s.readBool("shabb", d.shabb);
    sinrig = s.readBool("sinrig", d.sinrig);
    memobold = s.readBool("memobold", d.memobold);
    shablon = s.readInt("shablon", d.shablon);
    kolbg = s.readString("kolbg", d.kolbg);
    kolfon = s.readString("kolfon", d.kolfon);
    koltxt = s.readString("koltxt", d.koltxt);
    pokaz1 = s.readBool("pokaz1", d.pokaz1);
    pokaz2 = s.readInt("pokaz2", d.pokaz2);
    pokaz3 = s.readInt("pokaz3", d.pokaz3);
    pokaz4 = s.readInt("pokaz4", d.pokaz4);
    pokaz15 = s.readInt("pokaz15", d.pokaz15);
    pokaz10 = s.readBool("pokaz10", d.pokaz10);
    pokaz11 = s.readBool("pokaz11", d.pokaz11);
    pokaz12 = s.readBool("pokaz12", d.pokaz12);
    pokaz13 = s.readBool("pokaz13", d.pokaz13);
    pokaz14 = s.readBool("pokaz14", d.pokaz14);
}

void MainSettings::save(Settings& s) const {
    s.writeBool("supp", supp);
    s.writeBool("metam", metam);
    s.writeString("putp", putp);
    s.writeInt("zvuk", zvuk);
    s.writeBool("window", window);
    if (!window) {
        s.writeInt("left", left);
        s.writeInt("top", top);
        s.writeInt("height", height);
        s.writeInt("width", width);
    }
    s.writeInt("polya", polya);
    s.writeInt("kolorm", kolorm);
    s.writeInt("f2", f2);
    s.writeString("baza", baza);
    s.writeBool("stroki", stroki);
    s.writeBool("zzvuk", zzvuk);
    s.writeBool("mini", mini);
    s.writeBool("sinons", sinons);
    s.writeBool("sinons2", sinons2);
    s.writeBool("simm", simm);
    s.writeBool("pampam", pampam);
    s.writeBool("enter", enter);
    s.writeBool("slovoformy", slovoformy);
    s.writeBool("sluzhebnye", sluzhebnye);
    s.writeInt("perenoss", perenoss);
    s.writeBool("copy", copy);
    s.writeBool("ruch", ruch);
    s.writeBool("avto", avto);
    s.writeString("simv1", simv1);
    s.writeString("simv2", simv2);
    s.writeString("simv3", simv3);
    s.writeBool("dva_s", dva_s);
    s.writeBool("tri_s", tri_s);
    s.writeBool("shabb", shabb);
    s.writeBool("sinrig", sinrig);
    s.writeBool("memobold", memobold);
    s.writeInt("shablon", shablon);
    s.writeString("kolbg", kolbg);
    s.writeString("kolfon", kolfon);
    s.writeString("koltxt", koltxt);
    s.writeBool("pokaz1", pokaz1);
    s.writeInt("pokaz2", pokaz2);
    s.writeInt("pokaz3", pokaz3);
    s.writeInt("pokaz4", pokaz4);
    s.writeInt("pokaz15", pokaz15);
    s.writeBool("pokaz10", pokaz10);
    s.writeBool("pokaz11", pokaz11);
    s.writeBool("pokaz12", pokaz12);
    s.writeBool("pokaz13", pokaz13);
    s.writeBool("pokaz14", pokaz14);
    s.writeInt("polyal", polyal);
}

} // namespace quorvel
