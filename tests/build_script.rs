//! What `build.rs` makes, and the conventions that it follows.

mod support;

use std::fs;
use std::path::Path;
use std::process::Command;
use support::{cargo, run, scratch, text, Crate, MORVANE};

const USER: &str = "
    /// is {0}
    #[derive(morvane::Display)]
    pub struct Value(u8);

    #[test]
    fn prints() { assert_eq!(Value(1).to_string(), \"is 1\") }
";

fn assert_exports_only_the_table_and_the_metadata(target: &Path) {
    let mut files = fs::read_dir(target.join("debug/deps")).unwrap().map(|f| f.unwrap().path());
    let library = files.find(|file| file.extension() == Some("so".as_ref())).unwrap();
    let symbols = run(Command::new("nm").args(["-D", "-g", "--defined-only"]).arg(library));
    let symbols: Vec<&str> = text(&symbols.stdout).lines().collect();
    assert!(
        matches!(symbols[..], [table, metadata]
            if table.contains("proc_macro_decls") && metadata.contains("rust_metadata")),
        "{symbols:#?}"
    );
}

#[test]
fn builds_once_and_exports_only_the_table_and_the_metadata() {
    let target = scratch("one_job");
    // One job puts all sources in one unit, where no two of their private names may clash.
    let build = || run(cargo("build", MORVANE, &target).arg("--jobs=1")).stderr;
    assert!(text(&build()).contains("Compiling"));
    assert!(!text(&build()).contains("Compiling"));
    assert_exports_only_the_table_and_the_metadata(&target);
}

#[test]
fn flags_meant_for_other_crates_leave_the_macro_working() {
    let user = Crate::user("foreign_flags", "2021");
    user.write(USER);
    for (variable, flags) in [
        ("CXXFLAGS", "-std=gnu++14 -fno-exceptions -flto -fno-PIC"),
        ("RUSTFLAGS", "-C link-arg=-fuse-ld=gold"),
    ] {
        let target = scratch("foreign_flags,target"); // A comma must not split a linker argument.
        run(cargo("test", &user.dir, &target).arg("--lib").env(variable, flags));
        assert_exports_only_the_table_and_the_metadata(&target);
    }
}

#[test]
fn a_missing_symbol_fails_the_macros_own_build() {
    let user = Crate::user("missing_symbol", "2021");
    let mut build = cargo("build", &user.write(USER).dir, &user.dir.join("target"));
    let output = build.env("CXXFLAGS", "--coverage").output().unwrap();
    let printed = text(&output.stderr);
    assert!(
        printed.contains("could not compile `morvane`") && printed.contains("gcov"),
        "{printed}"
    );
}

#[test]
fn settings_choose_the_tools_and_faults_are_explained() {
    let target = scratch("settings");
    let wrapper = target.join("a wrapper");
    fs::copy("/bin/false", &wrapper).unwrap();
    let wrapper = wrapper.to_str().unwrap();

    // `true` stands in for a tool that works. Sharing a target folder shows that a change of
    // setting reruns the script.
    let cases: &[(&[(&str, &str)], &str)] = &[
        (&[("CXX", "true"), ("AR", "true")], "-l static=morvane_cpp"),
        (&[("CXX", "no-cxx -O2")], "cannot find `no-cxx`. Building morvane needs a C++17 compiler"),
        (&[("CXX", "true"), ("HOST_CXX", "no-host-cxx")], "cannot find `no-host-cxx`"),
        (&[("CXX", wrapper)], "a wrapper` failed"),
        (&[("CXX", "env c++"), ("HOST_CXXFLAGS", "-include no-header.h")], "no-header.h"),
        (&[("CXX", "true"), ("AR", "no-ar")], "cannot find `no-ar`"),
        (&[("CXX", "true"), ("AR", "true"), ("CXXSTDLIB", "other")], "-l other"),
    ];
    for (settings, report) in cases {
        let mut build = cargo("build", MORVANE, &target);
        let output = build.arg("--verbose").envs(settings.iter().copied()).output().unwrap();
        let printed = text(&output.stderr);
        assert!(!output.status.success() && printed.contains(report), "{settings:?}: {printed}");
    }
}
