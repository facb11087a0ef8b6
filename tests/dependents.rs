//! The macro as a dependency of other crates.

mod support;

use std::process::Command;
use support::{cargo, run, scratch, text, Crate, MORVANE};

const STRICT_USER: &str = "
    #![no_std]
    #![deny(warnings)]

    /// prefix
    #[derive(morvane::Display)]
    #[prefix_enum_doc_attributes]
    pub enum Fault<T> {
        /// caused by {0}
        Cause(T, u8),
        /// at {line}
        Place { line: u32, unused: u32 },
    }

    /// unit
    #[derive(morvane::Display)]
    pub struct Unit;

    #[derive(morvane::Display)]
    pub enum Never {}

    pub const ALL: [Option<&dyn core::fmt::Display>; 2] = [Some(&Unit), Some(&Fault::Cause(1, 2))];
";

fn assert_builds_silently(build: &mut Command) {
    let output = run(build.arg("-q"));
    assert_eq!((text(&output.stdout), text(&output.stderr)), ("", ""));
}

fn knows_edition_2024() -> bool {
    let version = run(Command::new(env!("CARGO")).arg("--version"));
    text(&version.stdout).split('.').nth(1).unwrap().parse::<u32>().unwrap() >= 85
}

#[test]
fn every_edition_builds_without_std_and_without_warnings() {
    let newest = knows_edition_2024().then_some("2024");
    for edition in ["2018", "2021"].into_iter().chain(newest) {
        let user = Crate::user(&format!("edition{edition}"), edition);
        assert_builds_silently(&mut user.write(STRICT_USER).cargo("build"));
    }
}

#[test]
fn the_packaged_crate_builds_as_a_git_dependency() {
    let dir = scratch("package");
    run(cargo("package", MORVANE, &dir).args(["--allow-dirty", "--no-verify"]));
    let name = concat!("morvane-", env!("CARGO_PKG_VERSION"));
    run(Command::new("tar").arg("xf").arg(format!("package/{name}.crate")).current_dir(&dir));

    let repository = dir.join(name);
    for args in
        ["init", "add .", "-c user.name=a -c user.email=a@a -c commit.gpgsign=no commit -m a"]
    {
        run(Command::new("git").args(args.split(' ')).current_dir(&repository));
    }

    let url = format!("file://{}", repository.display());
    let user = Crate::new("by_git", "2021", &format!("[dependencies]\nmorvane.git = {url:?}"));
    assert_builds_silently(
        user.write(STRICT_USER).cargo("build").env("CARGO_HOME", dir.join("home")),
    );
}

#[test]
fn deep_nesting_leaves_the_compiler_standing() {
    // Rust 1.63 itself dies at about 1,800 levels of generic arguments.
    let nest = |open: &str, close: &str, depth| open.repeat(depth) + "u8" + &close.repeat(depth);
    let (groups, arguments) = (nest("(", ")", 3_000), nest("Option<", ">", 1_200));
    let source = format!(
        "#![recursion_limit = \"8192\"] #![allow(unused_parens)]
         #[derive(morvane::Display)] #[morvane(\"deep\")] #[morvane{groups}]
         pub struct Deep<T: From<{groups}>>(T, {groups}) where {arguments}: Sized;"
    );
    run(&mut Crate::user("deep", "2021").write(&source).cargo("check"));
}
