// Opens every baked model the way any glTF tool would, and fails on any error or warning it finds.
// node validate.cjs PACKAGES_FOLDER MODELS_FOLDER
'use strict';
const fs = require('fs');
const path = require('path');

const [packages, models] = process.argv.slice(2);
if (!packages || !models) {
    console.error('usage: node validate.cjs PACKAGES_FOLDER MODELS_FOLDER');
    process.exit(2);
}
const validator = require(path.resolve(packages, 'node_modules', 'gltf-validator'));

function modelsUnder(folder) {
    return fs.readdirSync(folder, {withFileTypes: true}).flatMap((entry) => {
        const file = path.join(folder, entry.name);
        if (entry.isDirectory()) return modelsUnder(file);
        return entry.name.endsWith('.glb') ? [file] : [];
    });
}

async function main() {
    const files = modelsUnder(models).sort();
    const counts = new Map();  // code -> [severity, count, first file]
    const severities = ['error', 'warning', 'information', 'hint'];
    let faulty = 0;
    for (const file of files) {
        const report = await validator.validateBytes(new Uint8Array(fs.readFileSync(file)), {maxIssues: 0});
        const issues = report.issues.messages.filter((message) => message.severity <= 1);
        if (issues.length > 0) ++faulty;
        for (const issue of issues) {
            const known = counts.get(issue.code) || [issue.severity, 0, path.relative(models, file) + ' ' + issue.pointer];
            ++known[1];
            counts.set(issue.code, known);
        }
    }
    for (const [code, [severity, count, first]] of [...counts].sort((a, b) => a[1][0] - b[1][0] || b[1][1] - a[1][1]))
        console.log(`${severities[severity]} ${code}: ${count}, first in ${first}`);
    const total = (severity) => [...counts.values()].filter((c) => c[0] === severity).reduce((sum, c) => sum + c[1], 0);
    console.log(`${files.length} models checked: ${faulty} with faults, ${total(0)} errors, ${total(1)} warnings`);
    if (files.length === 0 || faulty > 0) process.exit(1);
}

main().catch((error) => {
    console.error(error);
    process.exit(1);
});
