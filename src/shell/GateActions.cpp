#include "shell/GateActions.h"

#include "platform/db/Database.h"
#include "common/LayoutsDesaMsg.h"

namespace gate {

namespace {

// Fills in the steps of the codes whose forms are part of the program (src/app/GateWiring.cpp).
std::function<void(std::vector<Action>&)>& wiring() {
    static std::function<void(std::vector<Action>&)> w;
    return w;
}

using S = UserStore::Section;

// Builders for the rows: most codes differ only in section, master passwords and steps.
Action row(const char* code, S section, const char* caller, const char* target) {
    Action a;
    a.code = QString::fromUtf8(code);
    a.section = section;
    a.caller = QString::fromUtf8(caller);
    a.target = QString::fromUtf8(target);
    return a;
}

Action withMaster(Action a, std::initializer_list<const char*> masters) {
    for (const char* m : masters) a.masters << QString::fromUtf8(m);
    return a;
}

Action cancelling(Action a, CancelKind kind) {
    a.cancelKind = kind;
    return a;
}

Action closingFirst(Action a) {
    a.order = Order::CloseThenAction;
    return a;
}

// A code whose wrong password closes the gate with "Kode Kunci anda salah".
Action ownRefusal(Action a) {
    a.refusal = Refusal::Own;
    return a;
}

// The thirty correction and deletion codes of the document registers: each form calls its
// `benerKe` or `hapUs` once the system password admits it. The forms come with the archive.
void addArchive(std::vector<Action>& t, const char* editCode, const char* deleteCode,
                const char* form) {
    t.push_back(row(editCode, S::System, form, form));
    t.push_back(row(deleteCode, S::System, form, form));
}

std::vector<Action> build() {
    std::vector<Action> t;

    // --- Document archive, photo and signature, letter-template editor ---
    addArchive(t, "Bacaprogram", "Bacaprogramhapus", "Frm_bacaProgram");
    addArchive(t, "doccamedit", "doccamhapus", "Frm_doccam");
    addArchive(t, "dockwitansiedit", "dockwitansihapus", "Frm_DocKwitansi");
    addArchive(t, "doclainedit", "doclainhapus", "frm_doclain");
    addArchive(t, "docperdesedit", "docperdeshapus", "Frm_docperdes");
    addArchive(t, "docperijinanedit", "docperijinanhapus", "frm_docPerijinan");
    addArchive(t, "docpribadi1edit", "docpribadi1hapus", "frm_docpribadi1");
    addArchive(t, "docpribadi2edit", "docpribadi2hapus", "frm_docpribadi2");
    addArchive(t, "docpribadi3edit", "docpribadi3hapus", "frm_docpribadi3");
    addArchive(t, "docpribadi4edit", "docpribadi4hapus", "frm_docpribadi4");
    addArchive(t, "docpribadi5edit", "docpribadi5hapus", "frm_docpribadi5");
    addArchive(t, "docundedit", "docundhapus", "frm_docund");
    addArchive(t, "docusulanedit", "docusulanhapus", "frm_docusulan");
    addArchive(t, "excelhadiredit", "excelhadirhapus", "frm_excelhadir");
    addArchive(t, "excellainedit", "excellainhapus", "frm_excellain");
    // setpoto / setttd of the resident form, which is not shown by the gate.
    t.push_back(row("foto1", S::Population, "Frm_IsiPenduduk", "Frm_IsiPenduduk"));
    t.push_back(row("ttd1", S::Population, "Frm_IsiPenduduk", "Frm_IsiPenduduk"));
    t.push_back(withMaster(row("Suntingsurat", S::System, "Menu_Utama", kSuntingSuratProgram),
                           {DesaMaster::Umum}));

    // --- Settings ---
    t.push_back(withMaster(row("setsys", S::System, "Menu_Utama", "frm_setsystem"),
                           {DesaMaster::Umum}));
    t.push_back(withMaster(row("setsrt", S::System, "Menu_Utama", "frm_setSurat"),
                           {DesaMaster::Umum}));
    t.push_back(withMaster(row("setdoc", S::System, "Menu_Utama", "frm_docseting"),
                           {DesaMaster::Umum}));
    t.push_back(withMaster(row("Aturkunci1", S::System, "Menu_Utama", "Frm_aturkunci1"),
                           {DesaMaster::Umum}));
    t.push_back(withMaster(row("rubahkrj", S::Population, "Menu_Utama", "Frm_rubahkerja"),
                           {DesaMaster::Umum}));

    // --- Resident form ---
    t.push_back(row("DataAwal", S::Population, "Menu_Utama", "Frm_IsiPenduduk"));
    t.push_back(row("iCatatan", S::Population, "Frm_IsiPenduduk", "frm_catatan"));

    // --- Corrections in the event list views: the view stopped its timer before asking ---
    t.push_back(cancelling(row("Edlair", S::Population, "Frm_lihatkelahiran",
                               "Frm_lihatkelahiran"), CancelKind::TimerThenShowView));
    t.push_back(cancelling(row("Edmati", S::Population, "frm_lihatmati", "frm_lihatmati"),
                           CancelKind::TimerThenShowView));
    t.push_back(cancelling(row("Eddatang", S::Population, "frm_lihatPendatang",
                               "frm_lihatPendatang"), CancelKind::TimerThenShowView));
    t.push_back(cancelling(row("Edpindah", S::Population, "frm_lihatpindah", "frm_lihatpindah"),
                           CancelKind::TimerThenShowView));

    // --- Voters ---
    t.push_back(cancelling(row("HapusDPT", S::Population, "frm_hapusdpt", "frm_hapusdpt"),
                           CancelKind::ShowThenEnable));
    t.push_back(cancelling(row("isiDPT", S::Population, "frm_isiDPT", "frm_isiDPT"),
                           CancelKind::UnloadCaller));

    // --- Register events in their new-entry mode: the entry form disabled itself ---
    t.push_back(cancelling(closingFirst(row("Pindah", S::Population, "Frm_pindah", "Frm_pindah")),
                           CancelKind::UnloadCaller));
    t.push_back(cancelling(closingFirst(row("datang", S::Population, "Frm_Pendatang",
                                            "Frm_Pendatang")), CancelKind::UnloadCaller));
    t.push_back(cancelling(closingFirst(row("Mati", S::Population, "Frm_Meninggal",
                                            "Frm_Meninggal")), CancelKind::UnloadCaller));
    t.push_back(cancelling(row("Lahirmati", S::Population, "frm_Kelahiranmati",
                               "frm_Kelahiranmati"), CancelKind::UnloadCaller));
    t.push_back(cancelling(row("Lahir", S::Population, "Frm_Kelahiran", "Frm_Kelahiran"),
                           CancelKind::UnloadCaller));
    t.push_back(cancelling(closingFirst(row("Gantikk", S::Population, "Frm_RincianKK",
                                            "Frm_RincianKK")), CancelKind::ShowViewThenTimer));

    // --- Tax ---
    t.push_back(row("mastersppt", S::Tax, "Menu_Utama", "Frm_SPPT_master"));
    t.push_back(row("resetsppt", S::Tax, "Menu_Utama", "frm_resetSPPT"));
    t.push_back(row("Isinjop", S::Tax, "Menu_Utama", "Isi_NJOP"));
    t.push_back(row("qvkzpaq", S::Tax, "Menu_Utama", "Isi_BayarNJOP"));
    t.push_back(cancelling(row("byrsppt", S::Tax, "Frm_SPPT_bayar", "Frm_SPPT_bayar"),
                           CancelKind::UnloadCaller));

    // --- Books ---
    t.push_back(row("saldokas", S::Finance, "Menu_Utama", "Frm_Saldokas"));
    t.push_back(row("Anggarnol", S::Finance, "Menu_Utama", "frm_perkreset"));
    t.push_back(row("isiperk", S::Finance, "Menu_Utama", "Frm_IsiPerk"));
    t.push_back(row("renbk", S::Finance, "Menu_Utama", "frm_rencbk"));
    t.push_back(row("editperk", S::Finance, "Frm_cariperk", "Frm_cariperk"));
    t.push_back(cancelling(row("isijornal", S::Finance, "isi_jornal", "isi_jornal"),
                           CancelKind::UnloadCaller));

    // --- Users: a refusal closes the user list as well ---
    t.push_back(cancelling(ownRefusal(withMaster(row("USER", S::System, "frm_User", "frm_User"),
                                                 {DesaMaster::User1, DesaMaster::User2})),
                           CancelKind::UnloadCaller));

    // --- Saving a corrected resident and deleting a resident: the population password followed
    // by the register number on the resident form ---
    {
        Action a = cancelling(ownRefusal(row("savePenduduk", S::Population, "Frm_IsiPenduduk",
                                             "Frm_IsiPenduduk")), CancelKind::EnableCaller);
        a.withRegisterNumber = true;
        t.push_back(a);
    }
    {
        Action a = cancelling(ownRefusal(row("PaswordPenduduk", S::Population, "Frm_IsiPenduduk",
                                             "Frm_IsiPenduduk")), CancelKind::EnableCaller);
        a.withRegisterNumber = true;
        t.push_back(a);
    }
    // Corrections of an arrival and of a voter have codes of their own, so the gate never saves
    // whatever the resident form happens to show for them. Admitted by the population password;
    // the asking form is enabled again before the check, as for a corrected resident.
    t.push_back(cancelling(ownRefusal(row("savePendatang", S::Population, "Frm_Pendatang",
                                          "Frm_Pendatang")), CancelKind::EnableCaller));
    t.push_back(cancelling(ownRefusal(row("saveDPT", S::Population, "frm_isiDPT", "frm_isiDPT")),
                           CancelKind::EnableCaller));

    if (wiring()) wiring()(t);
    return t;
}

std::vector<Action>& builtTable() {
    static std::vector<Action> t = build();
    return t;
}

}  // namespace

const std::vector<Action>& table() { return builtTable(); }

void setWiring(std::function<void(std::vector<Action>&)> wire) {
    wiring() = std::move(wire);
    builtTable() = build();
}

const Action* find(const QString& code) {
    for (const Action& a : table())
        if (a.code == code) return &a;
    return nullptr;
}

bool isWired(const QString& code) {
    const Action* a = find(code);
    return a && a->run;
}

bool admits(const Action& action, UserStore& store, const QString& typed,
            const std::optional<QString>& registerNumber) {
    if (typed.isEmpty()) return false;
    bool ok = false;
    try {
        if (action.withRegisterNumber) {
            ok = registerNumber.has_value() &&
                 store.CheckPopulationPasswordWithRegisterNumber(typed, *registerNumber);
        } else {
            ok = store.CheckSectionPassword(action.section, typed);
        }
    } catch (const db::DamagedFile&) {
        throw;   // no wrong password: the gate tells the file
    } catch (...) {
        ok = false;
    }
    if (ok) return true;
    for (const QString& master : action.masters) {
        try {
            if (store.CheckMasterPassword(master, typed)) return true;
        } catch (const db::DamagedFile&) {
            throw;
        } catch (...) {
        }
    }
    return false;
}

}  // namespace gate
