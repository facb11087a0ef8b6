//! What `build.rs` makes, and the conventions that it follows.

mod support;

use std::fs;
use std::process::Command;
use support::{cargo, run, scratch, text, MORVANE};

#[test]
fn builds_once_and_exports_only_the_table_and_the_metadata() {
    let target = scratch("one_job");
    // One job puts all sources in one unit, where no two of their private names may clash.
    let build = || run(cargo("build", MORVANE, &target).arg("--jobs=1")).stderr;
    assert!(text(&build()).contains("Compiling"));
    assert!(!text(&build()).contains("Compiling"));

    let library = target.join("debug/libmorvane.so");
    let symbols = run(Command::new("nm").args(["-D", "--defined-only"]).arg(library));
    let symbols: Vec<&str> = text(&symbols.stdout).lines().collect();
    assert!(
        matches!(symbols[..], [table, metadata]
            if table.contains("proc_macro_decls") && metadata.contains("rust_metadata")),
        "{symbols:#?}"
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
