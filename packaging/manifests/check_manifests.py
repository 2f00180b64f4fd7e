"""Checks the package managers' manifests in a release folder against the
project's schemas of their fields (schemas/), and that they name the
release's Windows zip: its version, its address, its SHA-256 and the
program inside it."""
import hashlib
import json
import pathlib
import sys
import zipfile

import jsonschema
import yaml

MANIFESTS = {
    "Moonrattle.Moonrattle.yaml": "winget-version.json",
    "Moonrattle.Moonrattle.installer.yaml": "winget-installer.json",
    "Moonrattle.Moonrattle.locale.en-US.yaml": "winget-locale.json",
    "moonrattle.scoop.json": "scoop.json",
}


def store(schemas):
    """Every schema by its $id, for the references between them."""
    known = {}
    for path in sorted(schemas.glob("*.json")):
        schema = json.loads(path.read_text())
        known[schema["$id"]] = schema
    return known


def main(schemas, dist, version):
    schemas, dist = pathlib.Path(schemas), pathlib.Path(dist)
    known = store(schemas)
    zip_name = f"moonrattle-{version}-win64.zip"
    sha256 = hashlib.sha256((dist / zip_name).read_bytes()).hexdigest()
    failures = []
    loaded = {}
    for manifest, schema_name in MANIFESTS.items():
        text = (dist / manifest).read_text()
        document = json.loads(text) if manifest.endswith(".json") else yaml.safe_load(text)
        loaded[manifest] = document
        schema = json.loads((schemas / schema_name).read_text())
        jsonschema.Draft202012Validator.check_schema(schema)
        resolver = jsonschema.RefResolver.from_schema(schema, store=known)
        validator = jsonschema.Draft202012Validator(schema, resolver=resolver)
        failures += [f"{manifest}: {error.json_path}: {error.message}" for error in validator.iter_errors(document)]
    for manifest in list(MANIFESTS)[:3]:
        if loaded[manifest].get("PackageVersion") != version:
            failures.append(f"{manifest}: not version {version}")
    installer = loaded["Moonrattle.Moonrattle.installer.yaml"]["Installers"][0]
    scoop = loaded["moonrattle.scoop.json"]
    if installer["InstallerSha256"].lower() != sha256 or scoop["architecture"]["64bit"]["hash"] != sha256:
        failures.append(f"a manifest does not give {zip_name}'s SHA-256, {sha256}")
    if not installer["InstallerUrl"].endswith(f"/v{version}/{zip_name}") or scoop["version"] != version:
        failures.append(f"a manifest does not name {zip_name} of version {version}")
    if not scoop["architecture"]["64bit"]["url"] == installer["InstallerUrl"]:
        failures.append("the manifests name two addresses")
    # The program each package manager puts on the PATH is in the zip.
    held = set(zipfile.ZipFile(dist / zip_name).namelist())
    nested = loaded["Moonrattle.Moonrattle.installer.yaml"]["NestedInstallerFiles"][0]["RelativeFilePath"]
    for path in (nested.replace("\\", "/"), f"{scoop['extract_dir']}/{scoop['bin']}"):
        if path not in held:
            failures.append(f"{zip_name} holds no {path}")
    for failure in failures:
        print(failure, file=sys.stderr)
    if failures:
        sys.exit(1)
    print(f"The manifests are valid and name {zip_name} ({sha256}).")


if __name__ == "__main__":
    main(*sys.argv[1:4])
